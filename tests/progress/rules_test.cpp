/*
 * Checks the rules of the player's record in memory, from wallet and inventory to conquest and
 * dungeons. save() calls work on the same record that progress() exposes, so a test sets up state
 * through one and reads the result through the other. Where a refusal or a reset must leave the
 * rest alone, whole records are compared instead of single fields. The last test only maps numbers
 * to names and needs no fixture.
 */
#include "data/dungeon_data.h"
#include "json/json.h"
#include "progress/progress_test.h"

namespace {

using testing::ElementsAre;
using RulesTest = ProgressTest;

TEST_F(RulesTest, WalletKeepsItsTotals) {
    save().addAsset(Asset::Intelligence, 500);
    save().addAsset(Asset::Gold, 70);
    // An amount given as a whole record reaches the balance but not the running totals: 500 + 20
    // makes 520, while assetSum and the statistics stay at 500.
    save().addAsset({Asset::Intelligence, 20});
    EXPECT_EQ(save().getAsset(Asset::Intelligence), 520);
    EXPECT_EQ(progress().assetSum.getValue(Asset::Intelligence), 500);
    EXPECT_EQ(progress().gamePlayStatistics.total_intelligence, 500);

    hxGameResourceData cost = save().getAsset();
    EXPECT_TRUE(save().isCanUseAsset(cost));
    cost.addValue(kAssetSlots.back(), 1);
    EXPECT_FALSE(save().isCanUseAsset(cost));
    // Spending goes ahead without the funds. The last slot is one short, yet it ends at zero and
    // not at -1, and assetUse takes the full price.
    save().useAsset(cost);
    EXPECT_EQ(save().getAsset(), hxGameResourceData());
    EXPECT_EQ(progress().assetUse, cost);
}

TEST_F(RulesTest, MainUpgradeValueGrowsWithItsLevel) {
    progress().getMainUpgradeDataRef(MainUpgrade::TapDamage).setLevel(4);
    EXPECT_EQ(save().getMainUpgradeValue(MainUpgrade::TapDamage, false), 25);
    EXPECT_EQ(save().getMainUpgradeValue(MainUpgrade::TapDamage, true), 25);
}

TEST_F(RulesTest, AchievementsOutsideTheSlotsAreRefused) {
    const hxGameProgressData before = progress();
    // Slots run from 0 to 31, so these are the nearest numbers outside. A refused write must not
    // touch a neighbour either, hence the comparison of whole records.
    for (int achievement : {-1, 32}) {
        save().setAchievementProgress(achievement, 5);
        save().setAchievmentReceivedRewardLevel(achievement, 5);
        EXPECT_EQ(save().getAchievementProgress(achievement), -1);
        EXPECT_EQ(save().getClearedAchievementLevel(achievement), -1);
    }
    EXPECT_TRUE(progress() == before);

    save().setAchievmentReceivedRewardLevel(31, 2);
    EXPECT_TRUE(save().isReceivedAchievement(31, 2));
    EXPECT_FALSE(save().isReceivedAchievement(31, 3));
}

TEST_F(RulesTest, AnyTutorialBitCounts) {
    constexpr long long kHighBit = 1LL << 40;
    save().setCompleteTutorial(kHighBit | 1, true);
    save().setCompleteTutorial(1, false);
    // One shared bit is enough. Bit 40 also shows that the mask is never narrowed to 32 bits on
    // its way.
    EXPECT_TRUE(save().isCompleteTutorial(kHighBit | 2));
    EXPECT_FALSE(save().isCompleteTutorial(1));
}

TEST_F(RulesTest, InventoryNumbersFiltersAndSumsItems) {
    // Numbering goes on from here, so the three items become 42, 43 and 44.
    progress().itemInventoryUniqueIndex = 41;
    progress().addItemToInventory(kSword, 2, 1, false);
    progress().addItemToInventory(kBoots, 1, 3, true);
    progress().addItemToInventory(99, 1, 1, false);
    EXPECT_EQ(progress().gamePlayStatistics.total_get_item, 3);
    EXPECT_THAT(progress().getItemInventoryUniqueIndexHasEquipType(EquipType::Any), ElementsAre(42, 43, 44));
    EXPECT_THAT(progress().getItemInventoryUniqueIndexHasEquipType(EquipType::Shoes), ElementsAre(43));
    EXPECT_TRUE(progress().isExistNewItemHasEquipType(EquipType::Shoes));
    EXPECT_FALSE(progress().isExistNewItemHasEquipType(EquipType::Weapon));

    // Item 44 has index 99 and adds nothing to a sum, even with a stat set by hand. Nor does 45,
    // which is not in the inventory.
    progress().getItemInventoryRef(44).incZomebie[ItemStat::Health] = 5;
    const hxGameObjectStat sum = progress().getItemStatSum({42, 43, 44, 45});
    EXPECT_FLOAT_EQ(sum[ItemStat::Damage], progress().getItemInventory(42).incZomebie[ItemStat::Damage] * 1.8f);
    EXPECT_NEAR(sum[ItemStat::MoveSpeed], 22, 1.2);
    EXPECT_EQ(sum[ItemStat::Health], 0);
    EXPECT_EQ(progress().getAllItemStatSum(), sum);

    EXPECT_TRUE(progress().removeItem(43));
    EXPECT_FALSE(progress().removeItem(43));
    EXPECT_FALSE(progress().isExistNewItem());
    // Writing through the reference for a removed number must not bring the item back.
    progress().getItemInventoryRef(43).itemIndex = kBoots;
    EXPECT_EQ(progress().getItemInventory(43).itemIndex, -1);
}

TEST_F(RulesTest, WearersAreFoundAmongZombiesThenHeroes) {
    // Kinds that can wear an item end at 13, so 14 is turned away.
    progress().equipItemToZombie(14, 0, 7);
    EXPECT_FALSE(progress().isEquippedItem(7));
    EXPECT_FALSE(progress().isEquippedItem(-1));

    progress().equipItemToZombie(10, 0, 7);
    progress().heroZombieUpgradeData[1].equipItem(8, 7);
    // Item 7 has two wearers now. Each unequip frees it only from the one found first, so the hero
    // is named once the zombie has let go.
    for (const char* wearer : {"zombie_15", "hzombie_2", ""}) {
        EXPECT_EQ(progress().getEquippedZombieId(7), wearer);
        progress().unequipItem(7);
    }
}

TEST_F(RulesTest, ConquestResetsTheCampaignAndKeepsTheRest) {
    progress() = makeFilledRecord();
    progress().conquerCount = 0;
    // Without this upgrade no extra kind opens by chance, so the outcome can be written down
    // exactly.
    progress().getMainUpgradeDataRef(MainUpgrade::ExtraZombieChance) = {};
    // Starts as a copy of the full record and then takes just the changes a reset makes, so a
    // field reset by mistake fails the final comparison.
    hxGameProgressData expected = progress();
    progress().initForConquerReset();

    expected.startConquerTime = getNMTimeStamp();
    expected.lastClearedRegion = -1;
    expected.currentRegion = expected.userGrade = 1;
    expected.killedPopulation = 0;
    expected.worldPopulation = g_serverWorldPopulation;
    expected.asset.setValue(Asset::Soul, 0);
    expected.planetEnvData = {0, 0.5f, {240.0f, 336.0f}, {70, 0, 0, 10, 10, 5, 5}};
    for (int i = 0; i < 128; ++i) {
        expected.zombieUpgradeData[i].isOpened = i == 0;
        // Kind 0 gets level 1, kind 3 gets 30, the others up to 13 get 0, and 14 to 127 get -1.
        expected.zombieUpgradeData[i].setLevel(i == 0 ? 1 : i == 3 ? 30 : i < 14 ? 0 : -1);
    }
    for (int i = 0; i < 32; ++i) {
        expected.heroZombieUpgradeData[i].isOpened = expected.userBuildingUpgradeData[i].isOpened = false;
        expected.heroZombieUpgradeData[i].setLevel(i == 1 ? 7 : i < 6 ? 0 : 1);
        expected.userBuildingUpgradeData[i].setLevel(1);
    }
    for (auto& quest : expected.questUpgradeData)
        quest = {false, 1, quest.progressTime};
    for (int i = 1; i <= 4; ++i)
        expected.mainUpgradeData[i].setLevel(1);
    EXPECT_TRUE(progress() == expected);
}

TEST_F(RulesTest, ExtraKindsOpenWithFallingChance) {
    constexpr int kRounds = 1000;
    progress().getMainUpgradeDataRef(MainUpgrade::ExtraZombieChance).setLevel(2);  // 100 %
    std::array<int, 4> opened{};
    for (int round = 0; round < kRounds; ++round) {
        progress().initForConquerReset();
        for (std::size_t kind = 0; kind < opened.size(); ++kind)
            opened[kind] += progress().zombieUpgradeData[kind].isOpened;
    }
    EXPECT_EQ(opened[1], kRounds);
    // Each opening cuts the chance to 0.7 of itself, and the first miss ends the run. Kind 2 opens
    // in 70 % of the rounds and kind 3 in 49 % of those, about 343 of 1000. The standard deviation
    // is near 15, so 50 leaves room for luck.
    EXPECT_NEAR(opened[2], kRounds * 0.7, 50);
    EXPECT_NEAR(opened[3], kRounds * 0.7 * 0.49, 50);

    // Even after thirteen cuts this chance is far above 100 %, so only the end of the kinds stops
    // the run.
    progress().openAdditionalRandomZombie(1e9f);
    EXPECT_TRUE(progress().zombieUpgradeData[13].isOpened);
    EXPECT_FALSE(progress().zombieUpgradeData[14].isOpened);
}

TEST_F(RulesTest, OnlyRegionsRaiseTheLastCleared) {
    // The lower 5 must not pull the mark back from 7, and 10000 is not a region, so it must not
    // push the mark up.
    for (int stage : {7, 5, 10000})
        progress().setClearRegion(stage);
    EXPECT_TRUE(progress().isClearedRegion(7));
    EXPECT_FALSE(progress().isClearedRegion(8));
}

TEST_F(RulesTest, ServerListSetsTheDungeons) {
    constexpr int kAlwaysOpen = 3;
    // Entry 5 is ignored, and the entry without an index must not land in dungeon 0.
    progress().updateDungeonProgressInfo(json::Deserialize(
        R"([{"index":3,"play_count":2,"progress_level":9},{"index":5,"play_count":1,"progress_level":2},{"play_count":4}])"));
    EXPECT_EQ(progress().dungeonProgressData[kAlwaysOpen].dungeonProgressLevel, 9);
    EXPECT_EQ(progress().dungeonProgressData[5].playCount, 0);
    EXPECT_EQ(progress().dungeonProgressData[0].playCount, 0);

    initNMDateData(1000, "2016-4-9-99-12-0-0");
    // Two plays are used: a limit of 2 is spent, 3 leaves one, and -1 means no limit.
    for (const auto& [maxPlays, canPlay] : {std::pair{2, false}, {3, true}, {-1, true}}) {
        DUNGEON_MAX_PLAY_COUNT[kAlwaysOpen] = maxPlays;
        EXPECT_EQ(progress().isCanPlayDungeon(kAlwaysOpen), canPlay) << maxPlays;
    }
}

TEST(ObjectIds, FollowTheUnitNumbers) {
    EXPECT_EQ(getUserZombieIndexById("zombie_15"), 10);
    // The mapping is no plain subtraction: 15 gives 10, yet 9 gives -1 and not 4.
    EXPECT_EQ(getUserZombieIndexById("zombie_9"), -1);
    EXPECT_EQ(getUserBuildingIdByIndex(0), "hbuilding_8");
    EXPECT_EQ(getBigIconIdByUserGrade(12), "play_icon/zicon_11");
    EXPECT_EQ(getBigIconIdByUserGrade(13), "ui/sicon_0");
}

}  // namespace
