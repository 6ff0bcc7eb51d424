/*
 * Turns one entry of g_giftList into a row. makeCellBg looks the gift up when the row is built,
 * addSender fills the left side, and addGoods picks by type between an item with stars and a
 * currency with an amount. The gifts are only read here.
 */
#include "hud/grids/inventory_layer_gift.h"

#include <algorithm>

#include "data/string_manager.h"
#include "engine/text_format.h"
#include "engine/ui/layout.h"
#include "engine/ui/time_display.h"
#include "online/gift_data.h"
#include "windows/dialogs/widget_builders.h"

using namespace platform;

namespace {

// By gift type, from kGiftHeart to kGiftLastItem.
constexpr const char* kGiftIcons[] = {"ui/ui_80",  "ui/ui_81",    "ui/ui_82",    "ui/ui_soul",  "inapp/amulet",
                                      "inapp/cap", "inapp/cloth", "inapp/glove", "inapp/shoes", "inapp/weapon"};
// The nickname of the game's operator, who is named in the player's language.
constexpr char kOperator[] = "#";

constexpr ui::TextStyle kSenderStyle{
    .size = 24, .area = {262, 36}, .vAlign = VAlign::Center, .outline = ui::kGreyOutline};
constexpr ui::TextStyle kMessageStyle{
    .size = 20, .area = {301, -1}, .vAlign = VAlign::Center, .outline = ui::kGreyOutline};
constexpr ui::TextStyle kTimeStyle{.size = 16, .area = {105, 20}, .align = HAlign::Right, .outline = ui::kGreyOutline};

// In this picture the '.' is a multiplication sign.
constexpr ui::DigitFont kAmountDigits{"ui/ui_61.png", 30, 40, '+'};
// The room for the whole amount, however many digits it has.
constexpr double kAmountWidth = 56;

constexpr float kGoodsX = 432;
constexpr Vec2 kFirstStar{5, 5};
constexpr Vec2 kStarStep{7, 0};
constexpr float kStarScale = 0.666f;
// The grade is the server's word; more stars than this would run off the row.
constexpr int kMostStars = 32;

void addSender(Node* row, const hxGiftData& gift) {
    ui::addSprite(row, "ui/ui_zombie", {.at = {57, 47}, .anchor = kAnchorCentre});
    ui::addLabel(row, gift.nickname == kOperator ? getText("msg_gm") : gift.nickname, kSenderStyle, {.at = {91, 82}});
    ui::addLabel(row, gift.msg, kMessageStyle, {.at = {91, 46}});
}

void addItem(Node* row, const char* iconId, int grade) {
    Node* icon = ui::addSprite(row, iconId, {.at = {kGoodsX, 2}, .anchor = kAnchorBottom, .scale = 0.7f});
    // A grade of zero or less draws no star. The rising z lays each star over the one before it,
    // as they are only 7 units apart.
    for (int i = 0; i < std::min(grade, kMostStars); ++i) {
        const Vec2 position = kFirstStar + kStarStep * static_cast<float>(i);
        ui::addSprite(icon, "ui/star", {.at = position, .anchor = kAnchorBottomLeft, .scale = kStarScale, .z = i});
    }
}

void addCurrency(Node* row, const char* iconId, int amount) {
    ui::addSprite(row, iconId, {.at = {kGoodsX, 47}, .anchor = kAnchorCentre});
    const std::string text = formatText(".%d", amount);
    // Shares the width among the characters: \".5\" has 2 and is drawn at 0.93, \".1000\" has 5
    // and is drawn at 0.37. The leading '.' keeps the length from being zero.
    const auto scale = static_cast<float>(kAmountWidth / kAmountDigits.cellWidth / static_cast<double>(text.size()));
    ui::addDigits(row, text, kAmountDigits, {.at = {460, 10}, .anchor = kAnchorBottomRight, .scale = scale, .z = 1});
}

void addGoods(Node* row, const hxGiftData& gift) {
    // Guards the table lookup below. A gift of another type still gets its row, with sender and
    // button but without goods or time.
    if (gift.gift_type < kGiftHeart || gift.gift_type > kGiftLastItem) return;

    // kGiftHeart maps to entry 0, so the table must keep the order of the gift types and have an
    // entry for each up to kGiftLastItem.
    const char* iconId = kGiftIcons[gift.gift_type - kGiftHeart];
    if (isGiftTypeItem(gift.gift_type)) {
        // The same field has two meanings: for an item it is the grade, for a currency the
        // quantity.
        addItem(row, iconId, gift.gift_amount);
    } else {
        addCurrency(row, iconId, gift.gift_amount);
    }
    // The pattern comes from the string table, so each language's text must have a placeholder
    // that suits the time string.
    ui::addLabel(row, formatText(getText("msg_gift_remain_time"), getTimeStringForGift(gift.expire)), kTimeStyle,
                 {.at = {460, 88}, .anchor = kAnchorTopRight, .z = 1});
}

}  // namespace

hxGxSprite* hxInventoryLayerGift::makeCellBg(int index) {
    // A reply may have replaced the list with a shorter one.
    const auto position = static_cast<std::size_t>(getCellId(index));
    // A negative id has become a huge unsigned number by now and is caught here too. The null
    // result leaves the cell empty.
    if (position >= g_giftList.size()) return nullptr;

    const hxGiftData& gift = g_giftList[position];
    hxGxSprite* row = ui::makeSprite("ui/ui_bg_line");
    addSender(row, gift);
    ui::place(row, makeNormalButton(NormalButton::Receive),
              {.at = {kReceiveButtonX, 46}, .anchor = kAnchorLeft, .scale = 0.7f});
    addGoods(row, gift);
    return row;
}
