/*
 * Checks how a unit's sheet row becomes game data and how its numbers grow with grade and level.
 * UnitSheetTest's read writes a sheet with just the columns a test needs, reloads the manager and
 * returns the parsed unit. The UnitGrowthTest cases need no sheet: they set fields directly and
 * call the growth functions. Scaling changes a unit in place, so a sheet unit is copied before it
 * is scaled. Costs and quest populations stop at the greatest long long instead of overflowing.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <limits>

#include "data/game_object_manager.h"
#include "support/sheet_fixture.h"

using namespace testing;

namespace {

struct UnitSheetTest : Test {
    // The empty first column makes every column that a test leaves out read as empty.
    const hxGameObjectData& read(const std::string& columns, const std::string& cells) {
        // The bare second row repeats the id and must not overwrite the first.
        writeSheet(env, "object", ",id," + columns, ",unit," + cells + "\n,unit");
        units.init();
        // This refers into units, which the next read reloads, so use or copy the result before
        // reading again.
        return units.getGameObjectData("unit");
    }

    TestEnvironment env;
    hxGameObjectManager units;
};

TEST_F(UnitSheetTest, WordListsBecomeFlags) {
    const auto& unit = read("object_type,move_type,attack_type", "npc; building;Tower,fly;bee;noop,fly;ground");
    EXPECT_EQ(unit.objectType, 0x26);
    // 0x42 has two bits for three words, so at least one word adds no flag.
    EXPECT_EQ(unit.moveType, 0x42);
    // Attack kinds stay a list in the order written and are not joined into one mask.
    EXPECT_THAT(unit.attackTypeLists[0], ElementsAre(0x20, 0x10));
    EXPECT_TRUE(unit.isCanAttack(UnitType::Npc | UnitType::Ground));
    // The ground entry alone would allow this target, but require_attack_type demands fly, which
    // the target lacks.
    EXPECT_FALSE(read("attack_type,require_attack_type", "ground,fly").isCanAttack(UnitType::Ground));
    EXPECT_EQ(units.getGameObjectData("stranger").id, "");
}

TEST_F(UnitSheetTest, BuyCostKeepsOneCurrency) {
    const std::string columns = "buy_hearts,buy_intelligence,buy_soul";
    // The first cost that is not zero wins, in the order hearts, intelligence, soul, and the
    // others are dropped.
    EXPECT_EQ(read(columns, "5,7,100").buyAsset, hxGameResourceData(Asset::Heart, 5));
    EXPECT_EQ(read(columns, "0,7,100").buyAsset, hxGameResourceData(Asset::Intelligence, 7));
    EXPECT_EQ(read(columns, ",,9000000000").buyAsset, hxGameResourceData(Asset::Soul, 9'000'000'000));
}

TEST_F(UnitSheetTest, GrowthColumnsHaveTheirSpecialValues) {
    EXPECT_EQ(read("max_level", "").maxLevel, 9999);
    EXPECT_EQ(read("max_level", "30").maxLevel, 30);
    EXPECT_TRUE(read("inc_damage_add", "1").incDamageAdd);
    // The flag needs the exact text 1. Read as a number, 1.0 would count as well.
    EXPECT_FALSE(read("inc_damage_add", "1.0").incDamageAdd);
}

TEST_F(UnitSheetTest, SkillColumnsCountOnlyWithASkill) {
    const std::string columns = "skill_type,firepos_x,damage,attack_frame,projectile_draw_priority";
    const hxGameObjectSkillData shot = read(columns, "range,12,40,3; 7,").skills[0];
    EXPECT_EQ(shot.kind, SkillKind::Range);
    EXPECT_EQ(shot.damage, 40);
    EXPECT_EQ(shot.skillRange, 0);
    EXPECT_EQ(shot.attackSpriteState, "attack");
    EXPECT_THAT(shot.attackFrames, ElementsAre(3, 7));
    // An empty cell means the default of 1, while a written 0 is kept.
    EXPECT_EQ(shot.projectileDrawPriority, 1.0f);
    EXPECT_EQ(read(columns, "range,12,40,3,0").skills[0].projectileDrawPriority, 0);

    // Skill names are matched by case, so Melee is no skill. The damage is then ignored and the
    // range unlimited, but firepos_x is still read.
    const hxGameObjectSkillData none = read(columns, "Melee,12,40,3,2").skills[0];
    EXPECT_EQ(none.kind, SkillKind::None);
    EXPECT_EQ(none.firePosX, 12);
    EXPECT_EQ(none.damage, 0);
    EXPECT_EQ(none.skillRange, kUnlimitedRange);
}

TEST(UnitGrowthTest, SpawnIntervalGrowsByGradeAndShrinksByLevelToItsMinimum) {
    hxGameObjectData unit;
    unit.spawnTimeInterval = 10;
    unit.decSpawnIntervalPerLevel = 0.9f;
    EXPECT_EQ(unit.getSpawnTimeIntervalByLevel(3, 1), 11.0f);
    // Level 3 is two steps above level 1, giving about 8.91. The comparison is exact, so the steps
    // must be multiplied one by one in float, as here; another order of rounding could fail.
    EXPECT_EQ(unit.getSpawnTimeIntervalByLevel(3, 3), 11.0f * 0.9f * 0.9f);
    unit.minSpawnTimeInterval = 9;
    EXPECT_EQ(unit.getSpawnTimeIntervalByLevel(3, 3), 9.0f);
}

TEST(UnitGrowthTest, UpgradeCostCompoundsMoreSlowlyOnceItIsDear) {
    // Level 3 is two steps: 100 * 1.2 * 1.2 = 144. Grade 2 multiplies by 1.55, so 120 becomes 186.
    // Dear costs grow by less than the unit's 1.2: by 1.1 at 60 million, 1.06 at 100 million, 1.04
    // at 500 million and 1.02 at a billion. Uneven tails such as 106000008 come from float, whose
    // neighbours lie 8 apart there.
    const struct {
        long long base;
        int grade, level;
        long long cost;
    } cases[] = {
        {100, 1, 3, 144},
        {100, 2, 2, 186},
        {0, 5, 9, 0},
        {60'000'000, 1, 2, 66'000'000},
        {100'000'000, 1, 2, 106'000'008},
        {500'000'000, 1, 2, 519'999'968},
        {1'000'000'000, 1, 2, 1'020'000'000},
        {100, 1, 9999, std::numeric_limits<long long>::max()},
    };
    for (const auto& [base, grade, level, cost] : cases) {
        hxGameObjectData unit;
        unit.upgradeAsset.setValue(Asset::Soul, base);
        unit.incUpgradeAssetPerLevel = 1.2f;
        EXPECT_EQ(unit.getUpgradeAssetByLevel(grade, level).getValue(Asset::Soul), cost) << base << " at " << level;
    }
}

TEST(UnitGrowthTest, QuestPopulationCompoundsOrAdds) {
    hxGameObjectData quest;
    quest.population = 10;
    quest.incDamagePerLevel = 1.5f;
    // 10 * 1.5 * 1.5 * 1.5 = 33.75, which is cut to 33.
    EXPECT_EQ(quest.getPopulationByLevelInQuest(4), 33);
    EXPECT_EQ(quest.getPopulationByLevelInQuest(500), std::numeric_limits<long long>::max());
    quest.incDamageAdd = true;
    quest.incDamagePerLevel = 3;
    // Three steps are added instead of multiplied: 10 + 3 * 3 = 19.
    EXPECT_EQ(quest.getPopulationByLevelInQuest(4), 19);
}

// A save edited by hand may hold any level. Each curve settles long before such a level, and is priced at once.
TEST(UnitGrowthTest, ALevelInTheBillionsIsPricedAtOnce) {
    // One multiplication per level would mean over two billion steps in each call, so a curve must
    // stop once it settles. From 10, the factor 0.999 reaches the minimum 0.5 after about 3000
    // levels.
    constexpr int kLevel = std::numeric_limits<int>::max();
    const auto start = std::chrono::steady_clock::now();
    hxGameObjectData unit;
    unit.upgradeAsset.setValue(Asset::Soul, 100);
    unit.incUpgradeAssetPerLevel = 1.2f;
    unit.spawnTimeInterval = 10;
    unit.decSpawnIntervalPerLevel = 0.999f;
    unit.minSpawnTimeInterval = 0.5f;
    unit.population = 10;
    unit.incDamagePerLevel = 1.5f;
    EXPECT_EQ(unit.getUpgradeAssetByLevel(1, kLevel).getValue(Asset::Soul), std::numeric_limits<long long>::max());
    EXPECT_EQ(unit.getSpawnTimeIntervalByLevel(1, kLevel), 0.5f);
    EXPECT_EQ(unit.getPopulationByLevelInQuest(kLevel), std::numeric_limits<long long>::max());
    // With a factor of 1 the interval does not move, so a loop that waited for the minimum would
    // run through all the levels.
    unit.decSpawnIntervalPerLevel = 1;
    EXPECT_EQ(unit.getSpawnTimeIntervalByLevel(1, kLevel), 10.0f);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST_F(UnitSheetTest, ScalingACopyCountsCostsFromTheStartLevel) {
    const hxGameObjectData& row = read(
        "health,inc_health_per_level,skill_type,damage,inc_damage_per_level,population,start_level,upgrade_soul,"
        "inc_upgrade_asset_per_level,buy_hearts,max_level",
        "100,0.1,melee,10,2,7,2,100,1.2,20,2");
    hxGameObjectData unit = row;
    // This is grade 3 at level 2, which is also the unit's start level.
    unit.updateGameObjectDataByLevel(3, 2);
    EXPECT_EQ(unit.health, 256);
    EXPECT_EQ(unit.skills[0].damage, 69);
    // At the start level no step of 1.2 applies. Grade 3 multiplies both costs by 2.1, so 100
    // becomes 210 and 20 becomes 42.
    EXPECT_EQ(unit.upgradeAsset, hxGameResourceData(Asset::Soul, 210));
    EXPECT_EQ(unit.buyAsset, hxGameResourceData(Asset::Heart, 42));
    EXPECT_EQ(unit.population, 7);

    hxGameObjectData quest = row;
    // The last argument asks for quest scaling: one step of inc_damage_per_level doubles the
    // population from 7 to 14, where the plain call above left it alone.
    quest.updateGameObjectDataByLevel(1, 2, {}, false, true);
    EXPECT_EQ(quest.population, 14);

    // Starts as true, so the false below must come from the call.
    bool maxed = true;
    EXPECT_EQ(row.getNewLevel(1, maxed), 2);
    EXPECT_FALSE(maxed);
    // At the top level -1 comes back in place of a level, so check the flag before using the
    // result.
    EXPECT_EQ(row.getNewLevel(2, maxed), -1);
    EXPECT_TRUE(maxed);
}

}  // namespace
