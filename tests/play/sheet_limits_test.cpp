// The shipped numbers, through the game's own growth curves, as far as play can take them, and in a duel.
#include "battle/map/map_metrics.h"
#include "battle/stage/stage_progress.h"
#include "battle/unit/default_object.h"
#include "data/dungeon_data.h"
#include "data/stage_manager.h"
#include "flow/game.h"
#include "progress/object_ids.h"
#include "support/play_test.h"
#include "windows/manage/page_records.h"

namespace {

// Over a hundred earths' worth of souls, when a cycle ends at one.
constexpr long long kDearestReachable = 1'000'000'000'000;
// Leaves room for every bonus to multiply a figure.
constexpr long long kLargestSound = 1'000'000'000'000'000;

// Accepts 1 up to one below the limit, so zero and a negative figure fail as surely as one that
// has grown too large.
MATCHER(IsSound, "is positive and far from saturating") {
    return arg > 0 && arg < kLargestSound;
}

// Adds both currencies, so rows priced in either one can be checked and compared in the same way.
long long priceOf(const hxGameResourceData& cost) {
    return cost.getValue(Asset::Soul) + cost.getValue(Asset::Intelligence);
}

// Works on a local copy of the row, which is then grown to the wanted grade and level.
hxGameObjectData grown(const std::string& id, int grade, int level) {
    hxGameObjectData row = objectRow(id);
    row.updateGameObjectDataByLevel(grade, level);
    return row;
}

// Reads the first skill without checking that there is one, so pass only units that have a skill.
void expectSoundFighter(const hxGameObjectData& unit) {
    EXPECT_THAT(unit.health, IsSound()) << unit.id;
    EXPECT_THAT(unit.skills.front().damage, IsSound()) << unit.id;
    EXPECT_GT(unit.spawnTimeInterval, 0) << unit.id;
}

void expectSoundDefenders(const hxStageData& stage) {
    EXPECT_THAT(grown(stage.humanBase, stage.humanBaseGrade, stage.humanBaseLevel).health, IsSound());
    EXPECT_GT(stage.populationPerHuman, 0);
    EXPECT_GT(stage.humanMaxSpawnSize, 0);
    for (const hxNpcSpawnData& spawn : stage.npcSpawns) {
        const hxGameObjectData human = grown(spawn.objectId, spawn.grade, spawn.level);
        expectSoundFighter(human);
        EXPECT_GT(human.dropSoul, 0) << human.id;
    }
}

using SheetLimits = PlayTest;

TEST_F(SheetLimits, EveryRegionAndDungeonLevelIsSound) {
    startPlaying();
    // HasFailure() stops the loop at the first region that fails, so one bad curve does not report
    // itself a thousand times.
    for (int region = 1; region <= 1000 && !HasFailure(); ++region) {
        SCOPED_TRACE(region);
        const hxStageData stage = hxStageManager::getInstance()->getStageData(region);
        expectSoundDefenders(stage);
        EXPECT_THAT(stage.reward.getValue(Asset::Soul), IsSound());
        EXPECT_THAT(stage.reward.getValue(Asset::Intelligence), IsSound());
    }
    for (int dungeon = 0; dungeon < kDungeonCount; ++dungeon) {
        for (int level = 1; level <= 365 && !HasFailure(); ++level) {
            SCOPED_TRACE(testing::Message() << "dungeon " << dungeon << " level " << level);
            const hxStageData stage = getDungeonData(dungeon).getDungeonStageData(level);
            expectSoundDefenders(stage);
            // A dungeon may pay in hearts, so they are added in and the sum has to be sound. A
            // region must pay both souls and intelligence.
            EXPECT_THAT(priceOf(stage.reward) + stage.reward.getValue(Asset::Heart), IsSound());
        }
    }
}

TEST_F(SheetLimits, EveryZombieLevelCostsMoreAndGivesMore) {
    startPlaying();
    for (int kind = 0; kind < kUserZombieCount; ++kind) {
        // Only the lowest and the highest grade are grown.
        for (const int grade : {1, MAX_ZOMBIE_GRADE}) {
            hxGameObjectData last = grown(getUserZombieIdByIndex(kind), grade, 1);
            EXPECT_THAT(priceOf(last.buyAsset), IsSound()) << last.id;
            // Ends at the first level whose upgrade costs 10^12 or more. That relies on prices
            // rising; if one does not, the EXPECT_GT below fails and HasFailure() ends the loop
            // instead.
            for (int level = 2; priceOf(last.upgradeAsset) < kDearestReachable && !HasFailure(); ++level) {
                SCOPED_TRACE(testing::Message() << last.id << " grade " << grade << " level " << level);
                const hxGameObjectData next = grown(last.id, grade, level);
                expectSoundFighter(next);
                EXPECT_GT(next.health, last.health);
                EXPECT_GT(priceOf(next.upgradeAsset), priceOf(last.upgradeAsset));
                // Keeps the comparison between neighbouring levels, so a single dip anywhere on
                // the way is caught.
                last = next;
            }
        }
    }
}

TEST_F(SheetLimits, EveryQuestAndUpgradeLevelCostsMoreAndGivesMore) {
    startPlaying();
    std::vector<std::string> ids;
    for (const MainUpgrade upgrade : kMainUpgrades)
        ids.push_back(getMainUpgradeId(upgrade));
    for (int quest = 0; quest < kQuestCount; ++quest) {
        ids.push_back(getQuestId(quest));
        EXPECT_THAT(priceOf(objectRow(ids.back()).buyAsset), IsSound()) << ids.back();
    }
    for (const std::string& id : ids) {
        hxGameObjectData last = upgradeRowAtLevel(id, 1);
        // With a maxLevel of 10 the last level compared is 10, and the loop stops at 11. With a
        // maxLevel of 0 the first condition never stops it, since level starts at 2, and the price
        // alone ends the climb.
        for (int level = 2; level != last.maxLevel + 1 && priceOf(last.upgradeAsset) < kDearestReachable; ++level) {
            const hxGameObjectData next = upgradeRowAtLevel(id, level);
            // ASSERT and not EXPECT, because this loop has no HasFailure() check and a price that
            // stood still could keep it running.
            ASSERT_THAT(next.population, IsSound()) << id << " level " << level;
            ASSERT_GT(next.population, last.population) << id << " level " << level;
            ASSERT_GT(priceOf(next.upgradeAsset), priceOf(last.upgradeAsset)) << id << " level " << level;
            last = next;
        }
    }
}

// A wrong range, speed or angle in a sheet makes a kind that never hits.
TEST_F(SheetLimits, EveryArmedKindHitsAStandingTarget) {
    constexpr long long kMoreThanBystandersDeal = 100'000;
    // Switches off the player's first kind.
    startPlaying([](hxGameProgressData& record) { record.zombieUpgradeData[0].isActivated = false; });
    std::vector<std::pair<std::string, Faction>> kinds;
    for (int kind = 0; kind < kUserZombieCount; ++kind)
        kinds.emplace_back(getUserZombieIdByIndex(kind), Faction::Zombie);
    // Human kinds are counted up until a row comes back with an empty id, so a gap in the
    // numbering would hide the kinds after it.
    for (int kind = 1; !objectRow("human_" + std::to_string(kind)).id.empty(); ++kind)
        kinds.emplace_back("human_" + std::to_string(kind), Faction::Human);

    for (const auto& [id, side] : kinds) {
        hxGameObjectData attacker = objectRow(id);
        if (!attacker.isCanAttack(objectRow("zbuilding_27").objectType)) continue;  // A healer.
        attacker.health = kMoreThanBystandersDeal;
        // Damage is 100 times the target's health, 10,000,000 against 100,000, so one hit is
        // enough while the bystanders' blows are not.
        attacker.skills.front().damage = 100 * kMoreThanBystandersDeal;
        const bool isZombie = side == Faction::Zombie;
        hxGameObjectData dummy = objectRow(isZombie ? "human_1" : "zombie_1");
        dummy.health = kMoreThanBystandersDeal;
        dummy.moveSpeed = 0;

        // A fresh stage for each kind, so the pair before it cannot interfere.
        hxGame::getInstance()->startStage(1);
        // Gives the new stage time to replace the old one, which waitForStage() might otherwise
        // accept.
        game->step(2);
        waitForStage();
        const auto place = [](const hxGameObjectData& unit, Faction faction, float x) {
            return stage()->createNpc(unit, 1, 1, faction, {x, getFieldPosInMap() + static_cast<float>(unit.spawnPosY)},
                                      false);
        };
        // Held weakly, because a killed target may be removed while the test still watches it.
        const platform::Weak<hxDefaultObject> target = place(dummy, isZombie ? Faction::Human : Faction::Zombie, 320);
        // Either way the attacker starts 200 points from the target: a zombie from the left at
        // 120, a human from the right at 520.
        place(attacker, side, isZombie ? 120 : 520);
        // A target that is gone, dead or has changed to the attacker's side counts as hit. The
        // test for null must come first.
        EXPECT_TRUE(game->runUntil([&] { return !target || target->isDead() || target->getFaction() == side; }, 12))
            << id;
    }
}

}  // namespace
