/*
 * Turns one shop row into changes to the player's record and a list of rewards to show.
 * grantShopGoods picks a helper by the row's type, and the helpers that hand over assets or items
 * append to the same list. The text parameters have no fixed meaning: param3 is a list of grades
 * and counts for hearts, but the highest grade for an item draw. Buffs change timers in the record
 * and leave the list empty.
 */
#include "progress/shop/goods.h"

#include "data/item_data_manager.h"
#include "engine/lib.h"
#include "engine/string_helper.h"
#include "engine/ui/layout.h"
#include "progress/save.h"
#include "progress/shop/shop_item.h"

namespace {

using Rewards = std::vector<hxBonusData>;

constexpr int kFallbackGrade = 1;

void grantAsset(Asset asset, long long amount, Rewards& rewards) {
    hxSave::getInstance()->addAsset(asset, amount);
    rewards.push_back(hxBonusData::makeAsset(asset, amount));
}

void grantRandomItem(int grade, EquipType equipType, Rewards& rewards) {
    const int itemIndex = hxItemDataManager::getInstance()->getRandomItem(grade, equipType);
    // An item enters the rewards once the inventory has accepted it, so the player is not shown
    // something that was not added.
    if (itemIndex >= 0 && playerRecord().addItemToInventory(itemIndex, grade, /*level=*/1, /*markNew=*/true)) {
        rewards.push_back(hxBonusData::makeItem(itemIndex, grade));
    }
}

void grantHearts(const hxShopItem& item, Rewards& rewards) {
    grantAsset(Asset::Heart, item.buy_size, rewards);
    playerRecord().assetCash.addValue(Asset::Heart, item.buy_size);

    // Pairs of grade and count: "2;3;4;1" gives three random items of grade 2, then one of grade
    // 4. An odd number of fields gives no items, while the hearts above stay granted.
    const std::vector<std::string> gradesAndCounts = hxLib::Tokenize(item.param3, ";");
    if (gradesAndCounts.size() % 2 != 0) return;
    for (std::size_t i = 0; i < gradesAndCounts.size(); i += 2) {
        const int grade = hxStringHelper::parseInt(gradesAndCounts[i]);
        const int count = hxStringHelper::parseInt(gradesAndCounts[i + 1]);
        for (int n = 0; n < count; ++n)
            grantRandomItem(grade, EquipType::Any, rewards);
    }
}

void grantSoul(const hxShopItem& item, Rewards& rewards) {
    const long long soul = item.getBuySoul();
    grantAsset(Asset::Soul, soul, rewards);
    playerRecord().gamePlayStatistics.current_soulGainByShop += soul;
    playerRecord().gamePlayStatistics.total_soulGainByShop += soul;
}

// Bought time adds up; a video only refills the buff to its own duration.
void grantBuffTime(const hxShopItem& item, float& remainSeconds) {
    // With 100 seconds left and a duration of 600, a video leaves 600 and any other currency
    // leaves 700.
    if (item.currency == ShopCurrency::Ad) remainSeconds = 0.0f;
    remainSeconds += static_cast<float>(item.getBuffDuration());
    ui::playSound(ui::kSoundItem);
}

void grantSpeedBuff(const hxShopItem& item) {
    // A video leaves this flag as it was, so watching one during a paid buff does not clear it.
    if (item.currency != ShopCurrency::Ad) playerRecord().remainBuffByHearts = true;
    playerRecord().buffSpeedUp = item.getBuffSpeedUpRatio();
    grantBuffTime(item, playerRecord().remainBuffSpeedUpSeconds);
}

void grantItemDraw(const hxShopItem& item, Rewards& rewards) {
    std::vector<float> percents;
    for (const std::string& field : hxLib::Tokenize(item.param4, ";"))
        percents.push_back(hxStringHelper::parseFloat(field));
    const int grade =
        getDrawGrade(hxStringHelper::parseInt(item.param2), hxStringHelper::parseInt(item.param3), percents);
    grantRandomItem(grade, static_cast<EquipType>(hxStringHelper::parseInt(item.param1)), rewards);
}

}  // namespace

std::vector<hxBonusData> grantShopGoods(const hxShopItem& item) {
    Rewards rewards;
    switch (item.type) {
        case ShopItemType::Gold: grantAsset(Asset::Gold, item.buy_size, rewards); break;
        case ShopItemType::Intelligence: grantAsset(Asset::Intelligence, item.buy_size, rewards); break;
        case ShopItemType::Heart: grantHearts(item, rewards); break;
        case ShopItemType::Soul: grantSoul(item, rewards); break;
        case ShopItemType::AttackBuff: grantBuffTime(item, playerRecord().remainBuffAttackSeconds); break;
        case ShopItemType::SpeedBuff: grantSpeedBuff(item); break;
        case ShopItemType::ItemDraw: grantItemDraw(item, rewards); break;
        case ShopItemType::None: break;
    }
    return rewards;
}

int getDrawGrade(int lowest, int highest, const std::vector<float>& percents) {
    // Both ends count: grades 2 to 4 need exactly three percents.
    if (highest - lowest + 1 != std::ssize(percents)) return kFallbackGrade;

    const auto draw = static_cast<float>(hxLib::nextRandom(0, 99'999) * 0.001);
    float covered = 0.0f;
    for (int i = 0; i < std::ssize(percents); ++i) {
        // Percents of 70, 25 and 5 from grade 2 make running sums of 70, 95 and 100, so a draw of
        // 80 gives grade 3. The strict comparison keeps a grade of 0 percent from being drawn.
        covered += percents[i];
        if (draw < covered) return lowest + i;
    }
    return kFallbackGrade;
}
