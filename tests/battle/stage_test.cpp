/*
 * Plays whole stages and checks how they end, what they count and what they leave behind. The
 * fixture's helpers only fill in the stage data, unit tables and player progress, so they have to
 * be called before startStage, which builds the battle from them. A test then runs frames until
 * the stage ends or a set time has passed, and reads the outcome from the stage and the player's
 * statistics.
 */
#include "battle/debuffs/debuff_dot_damage.h"
#include "engine/lib.h"
#include "flow/tutorial_bits.h"
#include "support/battle_test.h"

using namespace platform;
using namespace testing;

namespace {

class StageTest : public BattleTest {
protected:
    // The count is the quota that a stage has to kill. Zero sets none: humans keep coming and the
    // stage ends in some other way.
    void sendHumans(int count) {
        stageData.npcSpawns = {{"human_1", 1, 1, 100}};
        stageData.humanSpawnSize = count;
    }

    // Opening the first kind is what makes the zombies' base send units. Without this call the
    // zombies have no fighters unless a test places them.
    void sendZombies(const Cells& cells = {}) {
        defineUnit("zombie_1", cells);
        player().zombieUpgradeData[0].isOpened = true;
    }

    // Projectiles and a chance to stun bring more objects and more random draws into a battle,
    // which the tests of repeatability and of tearing down depend on.
    void makeShooter(const std::string& id) {
        defineUnit(id, {{"skill_type", "range"},
                        {"skill_range", "300"},
                        {"projectile_id", "shot"},
                        {"projectile_speed", "100"},
                        {"stun_ratio", "60"}});
    }

    // Sets the kind of stage and the unit tables but no line-up: the test still has to fill in
    // both teams. The dungeon type is also the index of the progress entry that holds the zombie
    // team.
    void makeArena() {
        stageData.stageType = StageType::Arena;
        stageData.isDungeon = true;
        stageData.dungeonType = 1;
        stageData.npcSpawns = {{"human_1", 1, 1, 100}};
        player().zombieUpgradeData[0].isOpened = true;
    }

    // Gives up after 300 seconds, so a battle that never ends fails the test instead of hanging
    // it.
    bool fightToTheEnd() {
        return runUntil([] { return stage().isEndStage(); }, 300);
    }

    static long long souls() { return hxSave::getInstance()->getAsset(Asset::Soul); }
    static hxGamePlayStatistics& statistics() { return player().gamePlayStatistics; }
};

TEST_F(StageTest, KillingEveryHumanThatTheStageSendsClearsIt) {
    // With this much health the base cannot be razed in time, which leaves the quota as the only
    // way to win.
    defineUnit("human_base", {{"health", "1000000"}});
    sendHumans(3);
    sendZombies({{"damage", "50"}});
    startStage();

    ASSERT_TRUE(fightToTheEnd());
    EXPECT_TRUE(stage().isWon());
    EXPECT_EQ(statistics().spawn_npc_in_stage[Faction::Human], 3);
    EXPECT_EQ(statistics().total_killed_npc[Faction::Human], 3);
    // Three kills at 1000 each: the stage's tally, the player's kills and the battle income must
    // agree.
    EXPECT_THAT((std::array{stage().getSoulTally(), player().killedPopulation, statistics().total_soulGainByBattle}),
                Each(3000));

    const int spawned = statistics().spawn_npc_in_stage[Faction::Zombie];
    // A late defeat must not overturn the victory, and the zombies' base must send nobody else
    // once the stage has ended.
    stage().stageFail();
    run(5);
    EXPECT_TRUE(stage().isWon());
    EXPECT_EQ(statistics().spawn_npc_in_stage[Faction::Zombie], spawned);
}

TEST_F(StageTest, AStageWithoutAQuotaIsClearedOnlyByRazingTheBase) {
    sendZombies();
    startStage();
    // The handle is taken before the fight, so that the last check is about the very base that
    // stood at the start.
    const Weak<hxDefaultObject> base = stage().getBase(Faction::Human);

    ASSERT_TRUE(fightToTheEnd());
    EXPECT_TRUE(stage().isWon());
    EXPECT_TRUE(base->isDead());
    EXPECT_EQ(statistics().total_killed_npc[Faction::Human], 0);
}

TEST_F(StageTest, LosingTheBaseLosesTheStage) {
    // No zombie kind is opened, so the base has no defenders and falls to the endless humans.
    sendHumans(0);
    startStage();

    ASSERT_TRUE(fightToTheEnd());
    EXPECT_FALSE(stage().isWon());
    EXPECT_TRUE(stage().getBase(Faction::Zombie)->isDead());
}

TEST_F(StageTest, TheKillThatEmptiesTheEarthConquersIt) {
    // Kills count 1000 each, so two leave 500 people and the third goes past 2500. With no quota
    // and an endless supply of humans, only this can empty the field.
    player().worldPopulation = 2500;
    sendHumans(0);
    sendZombies({{"damage", "50"}});
    startStage();

    ASSERT_TRUE(fightToTheEnd());
    EXPECT_TRUE(stage().isWon());
    EXPECT_GE(player().killedPopulation, 2500);
    EXPECT_THAT(fighters(Faction::Human), IsEmpty());
    // Saving is held back once the conquest has begun.
    EXPECT_FALSE(timers().isCanSaveGame());
}

TEST_F(StageTest, OnlyHumanFightersYieldSoulsAndTheSumNeverWraps) {
    defineUnit(getMainUpgradeId(MainUpgrade::SoulPerKill), {{"population", "120"}});
    hxGameObjectData victim = record("dummy");
    victim.dropSoul = 3;
    kill(place(victim, Faction::Zombie, 300));
    kill(place("human_base", Faction::Human, 300));
    EXPECT_EQ(souls(), 0);
    // The zombie's death is counted, first in the array, but brings no souls. The human base
    // brings none either and is not counted as a fighter.
    EXPECT_EQ(statistics().total_killed_npc.values, (std::array{1LL, 0LL}));

    kill(place(victim, Faction::Human, 300));
    // The upgrade to 120 percent would make 3600 out of 3000. The product ends a hair below that
    // and loses its fraction.
    EXPECT_EQ(souls(), 3599);

    // The two values alone multiply to 4 * 10^18, and a long long ends near 9.2 * 10^18. With the
    // other factors, and the 3599 already in the tally, the sum has to stop at the limit instead
    // of turning negative.
    victim.dropSoul = 2'000'000'000;
    victim.population = 2'000'000'000;
    kill(place(victim, Faction::Human, 300));
    EXPECT_EQ(stage().getSoulTally(), std::numeric_limits<long long>::max());
    EXPECT_GT(souls(), 3599);
}

TEST_F(StageTest, AnArenaLinesUpBothTeamsEvenAfterALongFirstFrameAndTheStrongerWins) {
    makeArena();
    auto& team = player().dungeonProgressData[1].spawnZombieIndex;
    // Slots 0 and 2 are filled and slot 1 stays empty. Slots are 48 apart from 24 on, so the
    // zombies stand at 24 and 120 with a gap at 72.
    team[0] = team[2] = 0;
    // Index 7 points past the single row of npcSpawns, so only one human takes the field.
    stageData.arenaSpawnHumanIndexes = {0, 7};
    startStage();
    // One frame of 0.6 seconds. Both teams must be in place after it, or the stage could take an
    // empty side for a beaten one.
    step(1, 0.6f);

    ASSERT_FALSE(stage().isEndStage());
    EXPECT_EQ(stage().getBase(Faction::Zombie), nullptr);
    const auto at = [](float x) { return Property(&hxDefaultObject::getPos, Vec2{x, getFieldPosInMap()}); };
    EXPECT_THAT(fighters(Faction::Zombie), UnorderedElementsAre(at(24), at(120)));
    EXPECT_THAT(fighters(Faction::Human), ElementsAre(at(624 - 72)));
    ASSERT_TRUE(fightToTheEnd());
    EXPECT_TRUE(stage().isWon());

    // Five humans now meet the same two zombies, which turns the result round.
    stageData.arenaSpawnHumanIndexes = {0, 0, 0, 0, 0};
    startStage();
    ASSERT_TRUE(fightToTheEnd());
    EXPECT_FALSE(stage().isWon());
}

TEST_F(StageTest, ADungeonPoisonsBothSidesOnceTheFightingStalls) {
    stageData.isDungeon = true;
    stageData.dungeonType = 3;
    player().remainBuffAttackSeconds = 60;
    // The dungeon flag is already set, but the buff still counts here: it loses its effect when
    // the dungeon starts.
    EXPECT_EQ(stage().getBuffAttackUp(), 2.5f);
    startStage();
    EXPECT_EQ(stage().getBuffAttackUp(), 1.0f);

    const UnitList units{place("dummy", Faction::Zombie, 200), place("dummy", Faction::Human, 400)};
    const auto poisoned = Truly([](auto* unit) { return unit->isExistGameComponent(hxDebuffDotDamage::kName); });
    run(4);
    // Restarts the count of quiet time after 4 seconds. Another 4 make 8 since the start but only
    // 4 since the last fight, so nobody is poisoned yet; 1.1 more pass the limit. The base is
    // spared.
    stage().updateLastNpcFightTime();
    run(4);
    EXPECT_THAT(units, Each(Not(poisoned)));
    run(1.1f);
    EXPECT_THAT(units, Each(poisoned));
    EXPECT_THAT(stage().getBase(Faction::Human), Not(poisoned));
}

TEST_F(StageTest, ATutorialHoldsTheBattleUntilOneOfItsOwnLessonsEnds) {
    const hxDefaultObject* zombie = place("zombie_1", Faction::Zombie, 100);
    stage().setTutorialMode(true);
    // Ending a lesson that does not belong to the battle must leave the zombie where it is.
    stage().endTutorial(TutorialBit::ShopPage);
    run(3);
    EXPECT_EQ(zombie->getPos().x, 100);
    stage().endTutorial(TutorialBit::Upgrades);
    run(3);
    EXPECT_GT(zombie->getPos().x, 100);
}

TEST_F(StageTest, BalancingPassesOverAKindThatHasHadMoreThanItsShare) {
    stageData.npcSpawns = {{"dummy", 1, 1, 50}, {"human_1", 1, 1, 50}};
    startStage();
    // Both kinds have an equal share, but the first has already had 10 spawns and the second none.
    // The count has to be set before the ratios are worked out from it.
    stage().setSpawnNpc(0, 10);
    stage().makeBalancedNpcRatio();
    for (int draw = 0; draw < 20; ++draw) {
        // Starts at a value that is no index, so the check proves that the call has written the
        // entry.
        int entry = -1;
        EXPECT_EQ(stage().getRandomSpawnNpc(entry).objectId, "human_1");
        EXPECT_EQ(entry, 1);
    }
}

TEST_F(StageTest, TheSameSeedGivesTheSameBattle) {
    makeShooter("human_1");
    sendHumans(0);
    sendZombies();
    player().zombieUpgradeData[1].isOpened = true;
    const auto fight = [this](unsigned seed) {
        // The fixed seed must be in force before the generator is seeded, and that before the
        // stage starts, since the battle draws from it. It lasts until the whole fight has been
        // traced.
        const FixedSeeds seeds(seed);
        hxLib::initRandomSeed();
        startStage();
        std::vector<float> trace;
        for (int second = 0; second < 25; ++second) {
            run(1);
            for (const Faction faction : {Faction::Zombie, Faction::Human}) {
                for (const hxDefaultObject* unit : fighters(faction)) {
                    trace.insert(trace.end(), {unit->getPos().x, unit->getHealth()});
                }
            }
        }
        return trace;
    };

    const std::vector<float> first = fight(7);
    EXPECT_NE(fight(8), first);
    // The fight with seed 8 lies in between on purpose: if anything carried over from one battle
    // to the next, the second run with 7 would differ. The values are compared exactly.
    EXPECT_EQ(fight(7), first);
}

TEST_F(StageTest, AStageTornDownInMidFightLeavesNothingBehind) {
    makeShooter("human_1");
    sendHumans(0);
    sendZombies();
    startStage();
    // Waits for the busiest moment, with a shot in the air and a zombie alive. The handles are
    // weak and may be empty, so each is tested before use.
    ASSERT_TRUE(runUntil([] {
        return std::ranges::any_of(objects().getObjects(), [](const Weak<hxObject>& object) {
            return object && (object->getObjectType() & ObjectType::Projectile) && !fighters(Faction::Zombie).empty();
        });
    }));
    fighters(Faction::Zombie).front()->addDebuffStun(10, "effect_12");
    step();

    // A copy of weak handles outlives the map without keeping its objects alive. Any that is still
    // set afterwards is an object that something else holds on to.
    const std::vector<Weak<hxObject>> everything = objects().getObjects();
    removeMap();
    EXPECT_THAT(everything, Each(IsFalse()));
    EXPECT_EQ(hub.getCurrentGameMap(), nullptr);
    // Frames must go on without a map, so nothing may still be waiting to act on it.
    run(5);
}

}  // namespace
