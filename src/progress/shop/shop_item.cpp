/*
 * Turns the words and parameter strings of a shop row into typed values. The param columns mean
 * different things for different item types, so each getter parses the column it needs on every
 * call and caches nothing. The size of a soul pack is not in the row: it comes from the player's
 * quest income and current region, and the row only multiplies it.
 */
#include "progress/shop/shop_item.h"

#include <algorithm>

#include "data/sheet_words.h"
#include "data/stage_manager.h"
#include "engine/string_helper.h"
#include "platform/base/numeric.h"
#include "progress/save.h"

namespace {

constexpr long long kStageRewardsPerSoulPack = 7;

constexpr SheetWord<ShopItemType> kItemTypes[] = {
    {"gold", ShopItemType::Gold},
    {"intelligence", ShopItemType::Intelligence},
    {"heart", ShopItemType::Heart},
    {"soul", ShopItemType::Soul},
    {"buff_attack", ShopItemType::AttackBuff},
    {"buff_speed", ShopItemType::SpeedBuff},
    {"item_draw", ShopItemType::ItemDraw},
};
constexpr SheetWord<AdNetwork> kAdNetworks[] = {{"unity", AdNetwork::Unity}, {"admob", AdNetwork::Admob}};

struct Timing {
    int coolDown = 0;
    int duration = 0;
};

// The shop asks every frame while a cool-down runs, so this builds no list of fields.
Timing parseTiming(const std::string& param) {
    // Exactly one semicolon is required: "3600;60" gives 3600 and 60, while "60" or "1;2;3;4"
    // gives zero for both. The first parse gets the whole string and relies on parseInt stopping
    // at the semicolon.
    if (std::ranges::count(param, ';') != 1) return {};
    return {hxStringHelper::parseInt(param), hxStringHelper::parseInt(param.substr(param.find(';') + 1))};
}

}  // namespace

Asset hxShopItem::getPriceAsset() const {
    // The cast holds only below Cash, where both enums share their numbers.
    return currency < ShopCurrency::Cash ? static_cast<Asset>(currency) : Asset::None;
}

AdNetwork hxShopItem::getViewAdType() const {
    return findSheetWord(kAdNetworks, param4, AdNetwork::None);
}

int hxShopItem::getAdViewRequireSec() const {
    // A video row with a malformed param3 gives 0, not -1.
    return currency == ShopCurrency::Ad ? parseTiming(param3).coolDown : -1;
}

int hxShopItem::getBuffDuration() const {
    return parseTiming(param3).duration;
}

float hxShopItem::getBuffSpeedUpRatio() const {
    return hxStringHelper::parseFloat(param2);
}

long long hxShopItem::getBuySoul() const {
    return getBaseBuySoulSize() * buy_size;
}

ShopCurrency getShopCurrency(const std::string& name) {
    if (name == "cash") return ShopCurrency::Cash;
    if (name == "ad") return ShopCurrency::Ad;
    return static_cast<ShopCurrency>(getGameResourceType(name));
}

ShopItemType getShopItemType(const std::string& name) {
    return findSheetWord(kItemTypes, name, ShopItemType::None);
}

long long getBaseBuySoulSize() {
    const hxGameProgressData& progress = playerRecord();
    const long long questIncome = progress.getQuestGetPopulationPerSec();
    const long long stageReward =
        hxStageManager::getInstance()->getStageData(progress.currentRegion).reward.getValue(Asset::Soul);
    // The limits apply to the sum, so a region that takes souls away makes the pack smaller. A damaged save's
    // income saturates at the bounds of 64 bits, where the limits catch it.
    const long long base =
        platform::saturatingAdd(platform::saturatingMultiply(questIncome, GET_BUY_SOUL_BASE_PRODUCT_SEC),
                                platform::saturatingMultiply(stageReward, kStageRewardsPerSoulPack));
    // An income of 100 and a stage reward of 1,000 make 100 * 480 + 1,000 * 7 = 55,000; zero for
    // both gives the minimum of 2,500.
    return std::max(std::min(base, MAX_BUY_BASE_SOUL), MIN_BUY_BASE_SOUL);
}
