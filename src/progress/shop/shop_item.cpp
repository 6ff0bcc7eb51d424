#include "progress/shop/shop_item.h"

#include <algorithm>

#include "data/sheet_words.h"
#include "data/stage_manager.h"
#include "engine/string_helper.h"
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
    if (std::ranges::count(param, ';') != 1) return {};
    return {hxStringHelper::parseInt(param), hxStringHelper::parseInt(param.substr(param.find(';') + 1))};
}

}  // namespace

Asset hxShopItem::getPriceAsset() const {
    return currency < ShopCurrency::Cash ? static_cast<Asset>(currency) : Asset::None;
}

AdNetwork hxShopItem::getViewAdType() const {
    return findSheetWord(kAdNetworks, param4, AdNetwork::None);
}

int hxShopItem::getAdViewRequireSec() const {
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
    // Either term alone reaches the cap long before it could overflow, so each is capped first.
    const auto capped = [](long long soul) { return std::clamp(soul, 0LL, MAX_BUY_BASE_SOUL); };
    const long long questIncome = capped(progress.getQuestGetPopulationPerSec());
    const long long stageReward =
        capped(hxStageManager::getInstance()->getStageData(progress.currentRegion).reward.getValue(Asset::Soul));
    return std::clamp(questIncome * GET_BUY_SOUL_BASE_PRODUCT_SEC + stageReward * kStageRewardsPerSoulPack,
                      MIN_BUY_BASE_SOUL, MAX_BUY_BASE_SOUL);
}
