/*
 * Turns a shop item into the text that describes it. describeShopItem picks a text by the item's
 * type and fills in its amounts, with helpers for hearts, bonus items and draws. The item's
 * `param` strings change meaning with the type: param2 is the bonus of a heart item but the lowest
 * grade of a draw. Parts of a longer text are joined with '|'.
 */
#include "windows/manage/shop_texts.h"

#include <cstddef>

#include "battle/stage/stage_progress.h"
#include "data/string_manager.h"
#include "engine/lib.h"
#include "engine/string_helper.h"
#include "engine/text_format.h"
#include "progress/date_data.h"
#include "progress/shop/shop_item.h"
#include "windows/manage/page_records.h"

namespace {

// The longest text that a board of the shop prints, in bytes.
constexpr std::size_t kShopTextSize = 10'239;

std::string describeAmount(const char* key, long long amount) {
    return formatTextWithin(kShopTextSize, getText(key), formatAmount(amount));
}

std::string describeHearts(const hxShopItem& item) {
    const int bonus = hxStringHelper::parseInt(item.param2);
    if (bonus < 1) return describeAmount("desc_buy_heart", item.buy_size);
    // buy_size already includes the bonus: with 120 and a bonus of 20 the text gets 120, 100 and
    // 20, in that order.
    return formatTextWithin(kShopTextSize, getText("desc_buy_heart_bonus"), formatAmount(item.buy_size),
                            formatAmount(item.buy_size - bonus), formatAmount(bonus));
}

std::string describeBonusItems(const hxShopItem& item) {
    const std::vector<std::string> gradesAndCounts = hxLib::Tokenize(item.param3, ";");
    // The list alternates grade and count, so "3;2;4;1" means two of grade 3 and one of grade 4.
    // An empty or odd list gives no text at all, not even the heading.
    if (gradesAndCounts.empty() || gradesAndCounts.size() % 2 != 0) return "";

    // Starts with the separator because the result is appended to the heart text.
    std::string text = "|" + getText("desc_buy_new_bonus");
    for (std::size_t i = 0; i < gradesAndCounts.size(); i += 2) {
        text += "|" + formatTextWithin(kShopTextSize, getText("desc_buy_bouns"),
                                       hxStringHelper::parseInt(gradesAndCounts[i]),
                                       hxStringHelper::parseInt(gradesAndCounts[i + 1]));
    }
    return text;
}

int buffMinutes(const hxShopItem& item) {
    // Whole minutes: 1800 seconds give 30, and a remainder is dropped.
    return item.getBuffDuration() / kSecondsPerMinute;
}

}  // namespace

std::string describeShopItem(const hxShopItem& item) {
    switch (item.type) {
        case ShopItemType::Gold: return describeAmount("desc_buy_gold", item.buy_size);
        case ShopItemType::Intelligence: return describeAmount("desc_buy_intelligence", item.buy_size);
        case ShopItemType::Heart: return describeHearts(item) + describeBonusItems(item);
        case ShopItemType::Soul: return describeAmount("desc_buy_soul", item.getBuySoul());
        case ShopItemType::AttackBuff:
            // The attack ratio is printed as a whole percentage, 0.5 as 50, while the speed ratio
            // below is printed as it stands.
            return formatTextWithin(kShopTextSize, getText("desc_buy_buff_attack"), buffMinutes(item),
                                    static_cast<int>(BUFF_ATTACK_UP_RATIO * 100));
        case ShopItemType::SpeedBuff:
            return formatTextWithin(kShopTextSize, getText("desc_buy_speed_up"), buffMinutes(item),
                                    hxStringHelper::toString(item.getBuffSpeedUpRatio()));
        case ShopItemType::ItemDraw:
            return formatTextWithin(kShopTextSize, getText("desc_buy_draw_item"),
                                    getText("title_item_sub_" + item.param1), getDrawRatioString(item));
        // Listed without a default case, so that a compiler can warn when a new type is not
        // handled.
        case ShopItemType::None: break;
    }
    return "";
}

std::string getDrawRatioString(const hxShopItem& item) {
    const int lowest = hxStringHelper::parseInt(item.param2);
    // Both ends count: grades 3 to 5 make 5 - 3 + 1 = 3, and ratios "70;25;5" then belong to
    // grades 3, 4 and 5. The arithmetic is in long long so that extreme sheet values cannot
    // overflow. A highest grade below the lowest gives an empty text.
    const long long gradeCount = static_cast<long long>(hxStringHelper::parseInt(item.param3)) - lowest + 1;
    const std::vector<std::string> ratios = hxLib::Tokenize(item.param4, ";");
    std::string text;
    // A sheet row with fewer ratios than grades lists only the grades that have one.
    for (long long k = 0; k < gradeCount && k < std::ssize(ratios); ++k) {
        if (!text.empty()) text += '|';
        // The cast loses nothing, as lowest + k never exceeds the highest grade, which was parsed
        // as an int.
        text += formatTextWithin(kShopTextSize, getText("desc_draw_grade_title"), static_cast<int>(lowest + k),
                                 hxStringHelper::parseDouble(ratios[k]));
    }
    return text;
}
