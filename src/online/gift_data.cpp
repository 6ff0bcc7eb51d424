#include "online/gift_data.h"

#include <algorithm>

#include "json/json.h"

std::vector<hxGiftData> g_giftList;
int g_gift_size = 0;

namespace {

bool compareGiftByRegAfter(const hxGiftData& first, const hxGiftData& second) {
    return first.reg_after < second.reg_after;
}

}  // namespace

void parseGiftListFromServer(const json::Value& list) {
    g_giftList.clear();
    for (const json::Value& gift : list.asArray()) {
        // A gift without a key could never be reported as received, and would come back for ever.
        if (gift["db_key"].asString().empty()) continue;
        g_giftList.push_back({.db_key = gift["db_key"].asString(),
                              .sender_user_id = gift["sender_user_id"].asString(),
                              .nickname = gift["nickname"].asString(),
                              .msg = gift["msg"].asString(),
                              .gift_type = gift["gift_type"].asInt(),
                              .gift_amount = gift["gift_amount"].asInt(),
                              .expire = gift["expire"].asInt(),
                              .reg_after = static_cast<float>(gift["reg_after"].asInt())});
    }
}

void sortGiftList(std::vector<hxGiftData>& list) {
    std::ranges::reverse(list);
    std::ranges::stable_sort(list, compareGiftByRegAfter);
}
