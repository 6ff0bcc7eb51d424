/*
 * Checks how stages and dungeons are built from the stage sheet, from generated regions and from
 * values that change at run time. StageTest writes the rows and loads them, and the tests ask the
 * manager or getDungeonData for finished stage data. A dungeon reads row 10000 plus its type and
 * scales it by level. Some tests alter globals shared with the others, so they must put the old
 * value back before they end.
 */
#include <gmock/gmock.h>

#include <set>
#include <utility>

#include "data/dungeon_data.h"
#include "data/stage_manager.h"
#include "data/string_manager.h"
#include "progress/save.h"
#include "support/sheet_fixture.h"

using namespace testing;

namespace {

struct StageTest : Test {
    StageTest() {
        // The spawn columns are those between npc_start and npc_end. Index 12 occurs twice, and
        // the first row counts.
        writeSheet(env, "stage",
                   ",index,map_file,stage_type,drop_item_grade,drop_item_ratio,reward_hearts,reward_intelligence,"
                   "reward_soul,human_base_level,human_grade,human_level,npc_start,human_1,human_2,npc_end",
                   ",12,town,,3;60;4;30;5;10,,,,,,2,9,1,5,-2,1\n"
                   ",12,twin\n"
                   ",13,ring,arena_normal,3;60;4\n"
                   ",212,desert,normal,1;1,,1,,,20,1,30,,,4\n"
                   ",300,last,normal,5;1,,8,,,50,4,70,,3\n"
                   ",10000,cave,,,35,5,10,600,7\n"
                   ",10001,cave,,,,0,10\n"
                   ",10004,cave,,,,5,10,600");
        stages.init();
    }

    TestEnvironment env;
    hxStageManager stages;
};

TEST_F(StageTest, RowsGiveDropsAndSpawnEntries) {
    const hxStageData town = stages.getStageData(12);
    EXPECT_EQ(town.mapFile, "town");
    EXPECT_EQ(town.stageType, StageType::Normal);
    EXPECT_THAT(town.dropItemGrades,
                ElementsAre(hxItemDropRatio{3, 60}, hxItemDropRatio{4, 30}, hxItemDropRatio{5, 10}));
    // The cell under human_1 is the count 5, and the row's level 9 and grade 2 apply to it. The -2
    // under human_2 makes no entry, nor do the cells of the two marker columns.
    EXPECT_THAT(town.npcSpawns, ElementsAre(hxNpcSpawnData{"human_1", 9, 2, 5}));

    const hxStageData ring = stages.getStageData(13);
    EXPECT_FALSE(ring.isNeedMakeBase(0));
    // 3;60;4 has an odd number of values, and the whole list is dropped, not just the unpaired 4.
    EXPECT_THAT(ring.dropItemGrades, IsEmpty());
    EXPECT_EQ(stages.getStageData(250).stageType, StageType::None);
}

TEST_F(StageTest, LaterRegionsTakeATemplatesLookAndTheLastRegionsDifficulty) {
    // 312 takes its map and the four human_2 from row 212, but grade, reward and drops from row
    // 300. Levels add the distance from 300: 50 + 12 = 62 for the base and 70 + 12 = 82 for the
    // humans. The index stays that of row 212.
    const hxStageData stage = stages.getStageData(312);
    EXPECT_EQ(stage.index, 212);
    EXPECT_EQ(stage.mapFile, "desert");
    EXPECT_EQ(stage.background, "background/background_1");
    EXPECT_EQ(stage.backcolorId, "background/backcolor_1");
    EXPECT_EQ(stage.humanBase, "hbuilding_18");
    EXPECT_EQ(stage.humanBaseLevel, 62);
    EXPECT_THAT(stage.npcSpawns, ElementsAre(hxNpcSpawnData{"human_2", 82, 4, 4}));
    EXPECT_EQ(stage.reward, hxGameResourceData(Asset::Heart, 8));
    EXPECT_THAT(stage.dropItemGrades, ElementsAre(hxItemDropRatio{5, 1}));
    EXPECT_EQ(stages.getStageData(1000).backcolorId, "background/backcolor_9");
}

TEST_F(StageTest, ALoweredLastMadeRegionGeneratesAMissingDifficultyRowOnce) {
    writeSheet(env, "stage", "index,map_file,human_base_level", "200,plain,5\n201,hill,6");
    stages.init();
    // The checks up to the restoring line are EXPECTs, which do not leave the test early, so the
    // old value always comes back.
    const int lastMadeRegion = std::exchange(LAST_MADE_REGION, 250);
    // Row 300 is now generated itself, from row 200 and no difficulty of its own.
    EXPECT_EQ(stages.getStageData(300).mapFile, "plain");
    const hxStageData stage = stages.getStageData(301);
    EXPECT_EQ(stage.mapFile, "hill");
    // This is level 0 from the generated row 300 plus a distance of 1. The 6 in row 201 is not
    // used.
    EXPECT_EQ(stage.humanBaseLevel, 1);
    // 360 would take its look from row 260, which does not exist.
    EXPECT_EQ(stages.getStageData(360).mapFile, "");
    LAST_MADE_REGION = lastMadeRegion;
}

TEST_F(StageTest, GradesAreDrawnByWeight) {
    const std::vector<hxItemDropRatio> grades = stages.getStageData(12).dropItemGrades;
    std::map<int, int> counts;
    for (int i = 0; i < 10'000; ++i) {
        ++counts[getItemGrade(grades)];
    }
    // The weights 60, 30 and 10 add up to 100, hence 6000, 3000 and 1000 of 10000 draws. The
    // largest standard deviation is about 49, so a margin of 200 is about four of them.
    const auto about = [](int count) { return AllOf(Gt(count - 200), Lt(count + 200)); };
    EXPECT_THAT(counts, ElementsAre(Pair(3, about(6000)), Pair(4, about(3000)), Pair(5, about(1000))));
    EXPECT_EQ(getItemGrade({}), 1);
    EXPECT_THAT(getItemGradeFromTo(grades), FieldsAre(3, 5));
    // For an empty list the lower bound lies above the upper one, so the result must not be used
    // as a range.
    EXPECT_THAT(getItemGradeFromTo({}), FieldsAre(999999, -999999));
}

TEST_F(StageTest, ArenaDungeonsDrawOneDefenderFromEachGroup) {
    hxStageData stage;
    stage.initArenaSpawnHumanIndex();
    EXPECT_THAT(stage.arenaSpawnHumanIndexes, IsEmpty());

    stage.dungeonType = 3;
    std::set<int> seen;
    // Each call must replace the earlier draw, or the list would grow past five. The groups hold 3
    // + 2 + 2 + 3 + 2 = 12 indexes, and a hundred draws should show each one.
    for (int i = 0; i < 100; ++i) {
        stage.initArenaSpawnHumanIndex();
        ASSERT_THAT(stage.arenaSpawnHumanIndexes,
                    ElementsAre(AnyOf(0, 1, 3), AnyOf(2, 4), AnyOf(5, 8), AnyOf(6, 7, 10), AnyOf(9, 11)));
        seen.insert(stage.arenaSpawnHumanIndexes.begin(), stage.arenaSpawnHumanIndexes.end());
    }
    EXPECT_EQ(seen.size(), 12u);
}

TEST_F(StageTest, DungeonsHardenWithTheirLevel) {
    const struct {
        int type, level;
        float health, damage;
    } cases[] = {{0, 1, 80, 100}, {0, 3, 80, 160},  {1, 2, 120, 120},
                 {2, 2, 90, 90},  {3, 2, 266, 266}, {4, 2, 187, 187}};
    // Each type has its own curve: type 0 keeps its health at 80 while damage goes from 100 to 160
    // in two levels. Types 2 and 3 have no row in the sheet and still get their percentages.
    for (const auto& [type, level, health, damage] : cases) {
        const hxStageData stage = getDungeonData(type).getDungeonStageData(level);
        EXPECT_EQ(stage.dungeonType, type);
        EXPECT_EQ(stage.humanHealthPercent, health) << type;
        EXPECT_EQ(stage.humanDamagePercent, damage) << type;
    }
    const hxStageData survival = getDungeonData(0).getDungeonStageData(8);
    EXPECT_EQ(survival.humanSpawnTimePercent, -10);
    EXPECT_EQ(survival.humanSpawnSize, 42);
    // The row's base level 7 and drop ratio 35 still stand at level 8. Row 10001 leaves the base
    // level empty, and level 2 then gives 3.
    EXPECT_EQ(survival.humanBaseLevel, 7);
    EXPECT_EQ(survival.getDropItemRatio(false), 35);
    EXPECT_EQ(getDungeonData(1).getDungeonStageData(2).humanBaseLevel, 3);
}

TEST_F(StageTest, DungeonRewardsGrowWithTheirLevel) {
    // Level 4 adds 3 to the 5 hearts of type 0 and 9 to the 10 intelligence of type 1, while soul
    // stays at 600. Type 4 pays 6 intelligence alone, though its row lists 5, 10 and 600.
    const auto rewardOf = [](int type) { return getDungeonData(type).getDungeonStageData(4).reward; };
    EXPECT_EQ(rewardOf(0).getValue(Asset::Heart), 8);
    EXPECT_EQ(rewardOf(0).getValue(Asset::Soul), 600);
    EXPECT_EQ(rewardOf(1), hxGameResourceData(Asset::Intelligence, 19));
    EXPECT_EQ(rewardOf(4), hxGameResourceData(Asset::Intelligence, 6));
}

TEST_F(StageTest, DungeonsOpenByTheDayOfTheMonth) {
    // On these dates dungeon 1 opens on odd days and dungeon 2 on even ones, while 3 is open even
    // for the impossible day -1. The types -1 and kDungeonCount are out of range and must stay
    // closed. Dungeon 4 is not in the loop, as it depends on conquests.
    const std::pair<int, std::vector<int>> openOnDay[] = {{1, {1, 3}},  {2, {0, 2, 3}},  {9, {1, 3}},
                                                          {30, {2, 3}}, {31, {0, 1, 3}}, {-1, {3}}};
    for (const auto& [day, expected] : openOnDay) {
        hxNMTimeStamp stamp;
        stamp.dateData.day = day;
        std::vector<int> open;
        for (const int type : {-1, 0, 1, 2, 3, kDungeonCount}) {
            if (getDungeonData(type).isOpenedDungeon(stamp)) open.push_back(type);
        }
        EXPECT_EQ(open, expected) << "day " << day;
    }
}

TEST_F(StageTest, DungeonsTakeTheServersPlayCountsAndTheSheetsTexts) {
    // The count is read when the dungeon data is asked for, so a change at run time shows at once.
    // A type past the end gives 0.
    const int original = std::exchange(DUNGEON_MAX_PLAY_COUNT[1], 3);
    EXPECT_EQ(getDungeonData(1).maxPlayCount, 3);
    EXPECT_EQ(getDungeonData(2).maxPlayCount, 1);
    EXPECT_EQ(getDungeonData(kMaxDungeonTypes).maxPlayCount, 0);
    DUNGEON_MAX_PLAY_COUNT[1] = original;

    writeSheet(env, "string", "", "name_dungeon_2,Crypt");
    hxStringManager strings;
    strings.initString(0);
    EXPECT_EQ(getDungeonData(2).getDungeonName(), "Crypt");
}

TEST_F(StageTest, ConquestsThinTheDropsAndOpenTheLastDungeon) {
    hxSave save;
    const hxStageData region = stages.getStageData(12);
    // Row 12 leaves its ratio cell empty, which gives 0.5 here.
    EXPECT_EQ(region.getDropItemRatio(false), 0.5f);
    for (const auto& [conquests, ratio] : {std::pair{0, 5.0f}, {1, 4.5f}, {5, 2.0f}, {9, 1.0f}}) {
        // region was fetched before the count changes, so the ratio is worked out on each call. It
        // falls unevenly: one conquest takes off 0.5, five take off 3.
        save.getGameProgressDataRef().conquerCount = conquests;
        EXPECT_EQ(region.getDropItemRatio(true), ratio);
        EXPECT_EQ(getDungeonData(4).isOpenedDungeon({}), conquests > 0);
    }
}

}  // namespace
