/*
 * Checks the records that make up a save, from single bundles and counters up to the whole
 * progress record read from JSON. Tests of whole records start from a filled one, damage or remove
 * one part of its JSON, read it back and compare, so a field that changes by mistake shows up. The
 * cases on the fixture have the sheets and the save at hand, while the plain ones work on bare
 * objects.
 */
#include <climits>
#include <set>
#include <span>

#include "json/json.h"
#include "progress/dum_big_integer.h"
#include "progress/progress_test.h"

namespace {

using testing::AnyOf;
using testing::ElementsAre;
using RecordsTest = ProgressTest;

TEST(ResourceBundle, HoldsAnyAmountAndWraps) {
    hxGameResourceData bundle;
    for (Asset slot : kAssetSlots) {
        EXPECT_EQ(bundle.getValue(slot), 0);
        for (long long amount : {LLONG_MIN, -1LL, LLONG_MAX}) {
            bundle.setValue(slot, amount);
            EXPECT_EQ(bundle.getValue(slot), amount);
        }
        // Adding 1 to LLONG_MAX has to give LLONG_MIN. Plain signed addition would be undefined
        // here, so addValue must not rely on it.
        bundle.addValue(slot, 1);
        EXPECT_EQ(bundle.getValue(slot), LLONG_MIN);
    }
}

TEST(ResourceBundle, ReadsShortListsAndIgnoresLongOnes) {
    const auto read = [](const char* text) { return getGameResourceDataFromJson(json::Deserialize(text)); };
    // Entries go to the slots by position, hearts being the third. An empty text counts as 0, and
    // slots beyond the end of the list are 0 as well.
    EXPECT_EQ(read(R"(["0","","3"])"), hxGameResourceData(Asset::Heart, 3));
    // A list with more entries than slots is ignored as a whole, not cut to length.
    EXPECT_EQ(read(R"(["1","1","1","1","1","1","1","1","1"])"), hxGameResourceData());
    EXPECT_EQ(read(R"("5")"), hxGameResourceData());
}

TEST(DumBigInteger, CarriesBetweenItsWords) {
    hxDumBigInteger a;
    hxDumBigInteger b;
    a = 0xffffffffLL;
    b = 1;
    EXPECT_EQ((a + b).getValue(), 0x100000000LL);
    EXPECT_EQ(((b - a) * 3).getValue(), -3 * 0xfffffffeLL);
    // Half of 0xffffffff is 0x7fffffff and a half, and the half is dropped. Turning the amount
    // into a float first would round it up to 2^32 and give 0x80000000.
    EXPECT_EQ((a * 0.5f).getValue(), 0x7fffffffLL);
}

TEST_F(RecordsTest, OldSavesGetDefaultsForLaterFields) {
    json::Object old = makeFilledRecord().makeJsonValue().asObject();
    for (const char* key :
         {"userGrade", "tutorial", "worldPopulation", "buffSpeedUp", "remainBuffByHearts", "planetEnvData",
          "dungeonProgressData", "lastSeeNoticeTime", "remainGetRandomGiftBoxTime"}) {
        old.erase(key);
    }
    // The missing planetEnvData is made anew from the number of conquests. One conquest gives a
    // fixed sky, while from two on it varies and could not be compared.
    old["conquerCount"] = 1;
    // Reading into a filled record shows which missing fields are set to a default and which are
    // left alone. The dungeons, lastSeeNoticeTime and remainGetRandomGiftBoxTime keep what the
    // record held before.
    hxGameProgressData data = makeFilledRecord();
    ASSERT_TRUE(data.initFromJsonValue(old));

    hxGameProgressData expected = makeFilledRecord();
    expected.conquerCount = 1;
    expected.userGrade = 1;
    expected.tutorial = 0;
    expected.worldPopulation = g_serverWorldPopulation;
    expected.buffSpeedUp = 1.5f;
    expected.remainBuffByHearts = false;
    expected.planetEnvData = {1, 1.0f, {336.0f, 384.0f}, {80, 0, 0, 5, 10, 5, 0}};
    EXPECT_TRUE(data == expected);
}

TEST_F(RecordsTest, ListsOfTheWrongSizeAreRefused) {
    const json::Value whole = makeFilledRecord().makeJsonValue();
    for (const char* key : {"zombieUpgradeData", "heroZombieUpgradeData", "itemInventoryData",
                            "userBuildingUpgradeData", "questUpgradeData", "mainUpgradeData", "achievementProgress",
                            "achievementReceivedLevel", "dungeonProgressData", "shopAdItem"}) {
        json::Array longer = whole[key].asArray();
        // The extra entry is a copy of a good one, so the length is the one thing wrong with the
        // list.
        longer.push_back(longer[0]);
        json::Object damaged = whole.asObject();
        damaged[key] = longer;
        EXPECT_FALSE(hxGameProgressData().initFromJsonValue(damaged)) << key;
    }
}

TEST_F(RecordsTest, TheGiftBoxTimerIsReadAfterTheConnectionStreak) {
    const hxGameProgressData filled = makeFilledRecord();
    json::Object damaged = filled.makeJsonValue().asObject();
    damaged.erase("continuationConnectDay");
    hxGameProgressData data;
    EXPECT_FALSE(data.initFromJsonValue(damaged));
    // Reading stops at the missing field. What came before it has already been stored and what
    // comes after is untouched, so a refused record is left half filled.
    EXPECT_EQ(data.checkDailyConnectionTime, filled.checkDailyConnectionTime);
    EXPECT_EQ(data.lastSpawnRandomGiftBoxTime, hxNMTimeStamp());
}

TEST_F(RecordsTest, FirstOfTwoItemsWithOneIndexStays) {
    json::Object object = makeFilledRecord().makeJsonValue().asObject();
    object["itemInventoryData"] =
        json::Deserialize(R"([{"uniqueIndex":"4","itemLevel":1},{"uniqueIndex":"4","itemLevel":2}])");
    // The size must match the length of the list, which is 2, and not the single item that remains
    // after the duplicate is dropped.
    object["itemInventoryData_size"] = 2;
    ASSERT_TRUE(progress().initFromJsonValue(object));
    EXPECT_EQ(progress().getItemInventorySize(), 1);
    EXPECT_EQ(progress().getItemInventory(4).itemLevel, 1);
}

TEST_F(RecordsTest, KindThatCameIntoPlayTakesItsStartLevel) {
    const json::Value stored =
        json::Deserialize(R"({"isOpened":true,"isActivated":false,"level":-1,"equipItem":["7"]})");
    hxZombieUpgradeData kind;
    kind.setGrade(4);
    kind.equipItem(2, 9);
    // The level of -1 is replaced by the 30 of zombie_4. The stored text has no grade, so 4 stays.
    // Its one equipped item goes to the first slot, slot 2 keeps the 9, and the empty slot between
    // them is left out of the list.
    kind.initFromJsonValue(3, stored);
    EXPECT_EQ(kind.getLevel(), 30);
    EXPECT_EQ(kind.getGrade(), 4);
    EXPECT_THAT(kind.getEquippedItemList(), ElementsAre(7, 9));

    // The object sheet has no row for kind 20, and the level stays at -1. Ten items meet nine
    // slots, so the tenth is dropped.
    kind.initFromJsonValue(20,
                           json::Deserialize(R"({"level":-1,"equipItem":["1","2","3","4","5","6","7","8","9","10"]})"));
    EXPECT_EQ(kind.getLevel(), -1);
    EXPECT_THAT(kind.getEquippedItemList(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
}

TEST(ZombieUpgrade, GradesEndAtFive) {
    hxZombieUpgradeData kind;
    long long pointsSpent = 0;
    for (; kind.isCanGradeUp(); kind.setGrade(kind.getGrade() + 1)) {
        // Cost and chance are asked for the grade to be reached, not for the present one.
        pointsSpent += kind.getRequireGradeUpResource(kind.getGrade() + 1).getValue(Asset::ConquestPoint);
        EXPECT_EQ(kind.getGradeUpSuccessProbability(kind.getGrade() + 1), 100.0f);
    }
    EXPECT_EQ(kind.getGrade(), 5);
    EXPECT_EQ(pointsSpent, 11);
    // Past the last grade the cost is an empty bundle, which looks like a free upgrade, so callers
    // have to ask isCanGradeUp() first.
    EXPECT_EQ(kind.getRequireGradeUpResource(6), hxGameResourceData());
}

TEST(ItemStats, GrowWithGradeAndLevel) {
    const struct {
        int grade, level;
        float health, interval;
    } cases[] = {{1, 1, 10, 10}, {3, 5, 38.88f, 25.92f}, {5, 20, 204.7032f, 50}};
    for (const auto& expected : cases) {
        hxGameObjectStat stat{{10, 0, 0, 10}};
        stat.updateStatByLevel(expected.grade, expected.level);
        EXPECT_NEAR(stat[ItemStat::Health], expected.health, 1e-3);
        EXPECT_NEAR(stat[ItemStat::SpawnInterval], expected.interval, 1e-3);
        EXPECT_EQ(stat[ItemStat::Damage], 0.0f);
    }
}

TEST_F(RecordsTest, ItemDescribesItsBonusesAndRefundsAQuarter) {
    hxItemInventoryData item;
    EXPECT_EQ(item.getDesc(false), "");
    // The first stat is -1 and gives no line. The other two are joined by a line break, with none
    // at the end.
    item.incZomebie = {{-1, 2.5f, 3}};
    EXPECT_EQ(item.getDesc(false), "Damage|+2.5%\nSpeed +3");
    EXPECT_EQ(item.getDesc(true), "Damage +2.5%\nSpeed +3");

    item.itemGrade = 5;
    item.upgradeUseAsset = {Asset::Intelligence, 1000};
    // A quarter of the 1000 spent is 250, and the other 7 come on top for this item of grade 5.
    EXPECT_EQ(item.getRefundAsset(), hxGameResourceData(Asset::Intelligence, 257));
}

TEST(PlayStatistics, ConquestClearsOnlyTheRunningCounters) {
    hxGamePlayStatistics stats = makeFilledRecord().gamePlayStatistics;
    hxGamePlayStatistics expected = stats;
    // The filled record leaves this counter at its default, so without a value of its own the test
    // could not see it being cleared.
    stats.killed_npc_in_stage[Faction::Human] = 3;
    stats.initForConquerReset();

    expected.current_spawn_npc = expected.current_killed_npc = {};
    expected.current_soulGainByBattle = expected.current_soulGainByQuest = expected.current_soulGainByShop = 0;
    expected.spawn_npc_in_stage = {};
    EXPECT_TRUE(stats == expected);
}

TEST(DungeonProgress, SpawnSlotsAreReused) {
    hxDungeonProgressData dungeon;
    // The -1 takes no slot, so the slots hold 3, 5, 3. Removing 3 frees the first of them and
    // leaves the later one, hence a size of 2.
    for (int kind : {3, 5, -1, 3})
        dungeon.addSpawnZombie(kind);
    dungeon.removeSpawnZombie(3);
    EXPECT_EQ(dungeon.getSpawnZombieSize(), 2);
    EXPECT_TRUE(dungeon.isSpawnZombie(3));
    EXPECT_FALSE(dungeon.isSpawnZombie(-1));
    // The first 8 goes into the freed slot 0 and the next into slot 3. With two slots taken,
    // thirty of the forty fit before all 32 are full, and the rest are dropped.
    for (int i = 0; i < 40; ++i)
        dungeon.addSpawnZombie(8);
    EXPECT_THAT(std::span(dungeon.spawnZombieIndex).first(4), ElementsAre(8, 5, 3, 8));
    EXPECT_EQ(dungeon.getSpawnZombieSize(), 32);
}

TEST_F(RecordsTest, MorePlanetsAppearAndLargerOnesHangHigher) {
    const std::pair<int, std::set<int>> planetsByConquests[] = {{0, {0}},        {1, {1}},        {10, {0, 1}},
                                                                {11, {0, 1, 2}}, {30, {0, 1, 2}}, {31, {0, 1, 2, 3}}};
    for (const auto& [conquests, expected] : planetsByConquests) {
        std::set<int> seen;
        // The sky is drawn at random, and 300 rolls make it all but certain that each possible
        // planet turns up.
        for (int roll = 0; roll < 300; ++roll) {
            hxPlanetEnvData sky;
            sky.initPlanetEnvData(conquests);
            seen.insert(sky.planet);
            // A kind of surroundings with a share of 0 must not be drawn.
            EXPECT_GT(sky.envTypeRatio[sky.getRandomEnvIndex()], 0.0f);
            // With one conquest the fixed position runs from 336 to 384, a width of 48, so the
            // check for 96 below does not apply to it.
            if (conquests < 2) continue;
            // At a scale of 0.8 the lowest position is 288, so min is 288 or 336 and max is 384 or
            // 432.
            const float lowest = sky.planetScale >= 0.9f ? 336.0f : sky.planetScale >= 0.75f ? 288.0f : 240.0f;
            EXPECT_THAT(sky.planetPos.min, AnyOf(lowest, lowest + 48));
            EXPECT_EQ(sky.planetPos.max, sky.planetPos.min + 96);
        }
        EXPECT_EQ(seen, expected) << conquests;
    }
    EXPECT_EQ(getPlanetObjectId(3), "object_51");
    EXPECT_EQ(getPlanetObjectId(4), "");
}

}  // namespace
