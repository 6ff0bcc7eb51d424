/*
 * Buys goods by their row in the shop's sheet and checks both what a purchase returns and what it
 * leaves in the save. A purchase goes through grant(), which looks the row up and passes it to
 * grantShopGoods; balances, buff seconds and statistics are then read from save() and progress().
 * Where an amount depends on quests or region, the test writes those to progress() first.
 */
#include "progress/progress_test.h"
#include "progress/shop/goods.h"

namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class ShopTest : public ProgressTest {
protected:
    std::vector<hxBonusData> grant(int row) { return grantShopGoods(m_shop.getShopItem(row)); }
};

TEST_F(ShopTest, ReadsTheSheetOnce) {
    // The other tests use m_shop without calling init, so this is a repeated load, and it must not
    // add the rows again.
    m_shop.init();
    EXPECT_EQ(m_shop.getShopItemSize(), 9);
    EXPECT_EQ(m_shop.getShopItemHasType(ShopItemType::SpeedBuff).size(), 2u);
    EXPECT_EQ(m_shop.getShopItem(3).currency, ShopCurrency::Cash);
    EXPECT_EQ(m_shop.getShopItems()[4].currency, ShopCurrency::None);
    EXPECT_EQ(m_shop.getShopItems()[4].type, ShopItemType::None);
    EXPECT_EQ(m_shop.getShopItem(300).getPriceAsset(), Asset::ConquestPoint);
    EXPECT_EQ(m_shop.getShopItem(201).getViewAdType(), AdNetwork::Admob);
    EXPECT_EQ(m_shop.getShopItem(101).getAdViewRequireSec(), -1);
    EXPECT_EQ(m_shop.getShopItem(2).getBuffDuration(), 0);
}

TEST_F(ShopTest, EmptyProductIdMatchesNoRow) {
    EXPECT_EQ(m_shop.getShopItemByProductId("nm.hearts_80").index, 2);
    EXPECT_EQ(m_shop.getShopItemByProductId("").buy_size, 0);
    // The Ref lookup gives something writable even when no row is found. A price written there
    // must not turn up in row 100.
    m_shop.getShopItemByProductIdRef("").storePrice = 5.0f;
    EXPECT_EQ(m_shop.getShopItem(100).storePrice, 0.0f);
}

TEST_F(ShopTest, SoulPackGrowsWithQuestsAndRegionWithinLimits) {
    progress().questUpgradeData[0].isOpened = true;
    progress().questUpgradeData[1].isOpened = true;  // Has no cycle time, so it adds nothing.
    const std::pair<int, long long> soulByRegion[] = {{1, 2500}, {2, 2 * 480 + 7000}, {3, 50'000'000}};
    long long total = 0;
    for (const auto& [region, soul] : soulByRegion) {
        progress().currentRegion = region;
        // The pack pays three times the base: 3 * 2,500 at the lower limit, 3 * (960 + 7,000) =
        // 23,880 between the limits, and 3 * 50,000,000 at the upper one.
        EXPECT_THAT(grant(100), ElementsAre(hxBonusData::makeAsset(Asset::Soul, 3 * soul)));
        total += 3 * soul;
    }
    EXPECT_EQ(save().getAsset(Asset::Soul), total);
    EXPECT_EQ(progress().gamePlayStatistics.current_soulGainByShop, total);
    EXPECT_EQ(progress().gamePlayStatistics.total_soulGainByShop, total);
}

TEST_F(ShopTest, SoulPackLimitsApplyToTheSumOfQuestsAndRegion) {
    progress().questUpgradeData[0].isOpened = true;
    // Regions 4 and 5 take souls away; limiting each term before adding would give 5,760 and 24,000,000.
    const struct {
        int questLevel, region;
        // Summed first, the cases give 5,760 - 1,400 = 4,360 and 24,000,000 - 14,000,000 =
        // 10,000,000, both within the limits. Only the third is cut.
        long long soul;
    } cases[] = {{5, 4, 12 * 480 - 1400}, {20'000, 5, 50'000 * 480 - 14'000'000}, {20'000, 3, 50'000'000}};
    for (const auto& [questLevel, region, soul] : cases) {
        progress().questUpgradeData[0].level = questLevel;
        progress().currentRegion = region;
        EXPECT_EQ(getBaseBuySoulSize(), soul) << questLevel << " in " << region;
    }
}

TEST_F(ShopTest, SoulPackOfAnIncomeBeyondSixtyFourBitsIsTheLimitOnItsSide) {
    // Quests 3 and 4 grow a millionfold a level, beyond 64 bits either way by level 5. Regions 2 and 4 add 7,000
    // souls and take 1,400 away; neither the product nor the sum may wrap round to the other side.
    const struct {
        int quest, region;
        // The index counts from zero: 2 is quest 3, which overflows upwards, and 3 is quest 4,
        // which goes below zero and ends at the lower limit whichever way the region pulls.
        long long soul;
    } cases[] = {{2, 2, 50'000'000}, {3, 2, 2'500}, {3, 4, 2'500}};
    for (const auto& [quest, region, soul] : cases) {
        // The quest of the case before would otherwise still count in this sum.
        for (hxQuestUpgradeData& each : progress().questUpgradeData)
            each.isOpened = false;
        progress().questUpgradeData[quest].isOpened = true;
        progress().questUpgradeData[quest].level = 5;
        progress().currentRegion = region;
        EXPECT_EQ(getBaseBuySoulSize(), soul) << "quest " << quest + 1 << " in " << region;
    }
}

TEST_F(ShopTest, HeartPacksComeWithTheirBonusItems) {
    EXPECT_THAT(grant(2), ElementsAre(hxBonusData::makeAsset(Asset::Heart, 80), Field(&hxBonusData::grade, 3),
                                      hxBonusData::makeItem(kBoots, 4), hxBonusData::makeItem(kBoots, 4)));
    EXPECT_THAT(grant(3), ElementsAre(hxBonusData::makeAsset(Asset::Heart, 165)));
    EXPECT_EQ(progress().getItemInventorySize(), 3);
    EXPECT_EQ(save().getAsset(Asset::Heart), 245);
    EXPECT_EQ(progress().assetCash, hxGameResourceData(Asset::Heart, 245));
}

TEST_F(ShopTest, BoughtBuffsAddUpAndVideoBuffsReplace) {
    progress().remainBuffAttackSeconds = progress().remainBuffSpeedUpSeconds = 100.0f;
    EXPECT_THAT(grant(200), IsEmpty());
    // A video buff overwrites the 100 seconds left, so this is 1,800 and not 1,900.
    EXPECT_EQ(progress().remainBuffAttackSeconds, 1800.0f);

    grant(201);
    EXPECT_FALSE(progress().remainBuffByHearts);
    grant(101);
    EXPECT_TRUE(progress().remainBuffByHearts);
    // The video in row 201 set 900 over the old 100; the hour bought in row 101 is added to that.
    EXPECT_EQ(progress().remainBuffSpeedUpSeconds, 900.0f + 3600.0f);
    EXPECT_EQ(progress().buffSpeedUp, 2.5f);
}

TEST_F(ShopTest, DrawFollowsItsTable) {
    EXPECT_THAT(grant(300), ElementsAre(hxBonusData::makeItem(kBoots, 5)));
    EXPECT_TRUE(progress().isExistNewItem());
    // Grades 3 to 5 are three grades, but only two chances are given; the draw then falls back to
    // grade 1.
    EXPECT_EQ(getDrawGrade(3, 5, {60, 40}), 1);

    std::map<int, int> drawsByGrade;
    for (int i = 0; i < 10'000; ++i)
        ++drawsByGrade[getDrawGrade(2, 3, {50, 30})];
    // Grade 1 takes the 20 percent that the two chances leave over. For independent draws the
    // standard deviation is at most 50, so 200 allows four of them.
    EXPECT_NEAR(drawsByGrade[2], 5000, 200);
    EXPECT_NEAR(drawsByGrade[3], 3000, 200);
    EXPECT_NEAR(drawsByGrade[1], 2000, 200);
}

}  // namespace
