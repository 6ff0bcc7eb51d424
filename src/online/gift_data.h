// Goods that the server holds for the player until they are collected in the message window.
#pragma once

#include <string>
#include <vector>

namespace json {
class Value;
}

enum hxGiftType : int {
    kGiftHeart = 1,
    kGiftGold = 2,
    kGiftIntelligence = 3,
    kGiftSoul = 4,
    kGiftFirstItem = 5,  ///< From here to kGiftLastItem: an item, one type for each equipment type.
    kGiftLastItem = 10,
};

/// The fields are named as the server's record names them.
struct hxGiftData {
    std::string db_key;  ///< Sent back when the gift has been received.
    std::string sender_user_id;
    std::string nickname;  ///< The sender's; "#" is the game's operator.
    std::string msg;
    int gift_type = 0;
    int gift_amount = 0;  ///< Of a currency, or the grade of an item.
    int expire = 0;       ///< Seconds left.
    float reg_after = 0.0f;
};

extern std::vector<hxGiftData> g_giftList;
/// The number of waiting gifts, which the server may report without the list.
extern int g_gift_size;

/// Replaces `g_giftList`.
void parseGiftListFromServer(const json::Value& list);
/// Ascending by `reg_after`; equal ones end up in reverse order.
void sortGiftList(std::vector<hxGiftData>& list);

constexpr bool isGiftTypeItem(int giftType) {
    return giftType >= kGiftFirstItem && giftType <= kGiftLastItem;
}
