/*
 * Runs units on a real battle map and checks which target, state and position their AI arrives at.
 * Each test places units at chosen x positions, lets game time pass with run or runUntil, and then
 * reads the AI through its unit. Zombies advance towards smaller x, so "behind" a zombie means a
 * smaller x as well.
 */
#include <functional>

#include "battle/ai/ai_base.h"
#include "engine/lib.h"
#include "platform/base/seed.h"
#include "support/battle_test.h"

namespace {

class AiTest : public BattleTest {
protected:
    // Runs before each test body, so the tests can place "zombie_1" without defining it.
    AiTest() { defineUnit("zombie_1", {{"attack_type", "npc"}}); }

    static AiState stateOf(const hxDefaultObject* unit) { return unit->getAiBase()->getAiState(); }
    static const hxDefaultObject* targetOf(const hxDefaultObject* unit) { return unit->getAiBase()->getTarget(); }
};

TEST_F(AiTest, WaitsOutItsSpawnThenTakesTheNearestEnemyAndThenTheNext) {
    hxDefaultObject* zombie = place("zombie_1", Faction::Zombie, 300);
    const hxDefaultObject* far = place("dummy", Faction::Human, 500);
    hxDefaultObject* near = place("dummy", Faction::Human, 150);

    zombie->setMessage(makeMessage(COMMAND_FORCE_WAIT, 0.5f));
    run(0.4f);
    EXPECT_EQ(zombie->getPos().x, 300);
    // Now 0.8 seconds in, past the wait of 0.5. The near enemy is 150 away and the far one 200, on
    // opposite sides, so the direction of the walk also tells which was chosen.
    run(0.4f);
    EXPECT_EQ(targetOf(zombie), near);
    EXPECT_LT(zombie->getPos().x, 300);

    kill(near);
    run(0.1f);
    EXPECT_EQ(targetOf(zombie), far);
    EXPECT_GT(zombie->getMoveDir().x, 0);
}

TEST_F(AiTest, DecoyDrawsAUnitAwayButNotFromAnotherDecoy) {
    defineUnit("decoy", {{"ai_param1", "see_me"}, {"ai_param2", "100;100"}});
    const hxDefaultObject* zombie = place("zombie_1", Faction::Zombie, 200);
    place("dummy", Faction::Human, 300);
    // Gives the zombie time to settle on the dummy 100 away before a decoy exists. The first decoy
    // then stands farther off than the dummy, so distance cannot explain the switch; the second is
    // nearer than the first and still must not win.
    run(0.1f);

    const hxDefaultObject* decoy = place("decoy", Faction::Human, 550);
    run(0.3f);
    EXPECT_EQ(targetOf(zombie), decoy);
    place("decoy", Faction::Human, 400);
    run(0.3f);
    EXPECT_EQ(targetOf(zombie), decoy);
}

TEST_F(AiTest, IdleUnitWandersBehindAComradeAndStaysPutIfThatIsOffTheMap) {
    defineUnit("sentry", {{"ai_type", "normal"}});
    hxDefaultObject* sentry = place("sentry", Faction::Zombie, 400);
    const hxDefaultObject* zombie = place("zombie_1", Faction::Zombie, 250);

    // The zombie starts at 250, outside the band of 304 to 376 behind the sentry, and needs time
    // to walk there before the sampling starts.
    run(5);
    for (int second = 0; second < 10; ++second) {
        run(1);
        EXPECT_THAT(zombie->getPos().x, testing::AllOf(testing::Ge(400 - 96), testing::Le(400 - 24)));
    }
    // Spots 24 to 96 behind this place are still 54 to 126 beyond the right edge, so no choice can
    // land on the map.
    sentry->setPos({static_cast<float>(map().getMapData().pixelWidth) + 150, sentry->getPos().y});
    EXPECT_EQ(zombie->getAiBase()->getNewWanderPosition(), zombie->getPos());
}

TEST_F(AiTest, AWanderSearchGivesUpAfterNineSpotsOffTheMap) {
    defineUnit("sentry", {{"ai_type", "normal"}});
    place("sentry", Faction::Zombie, static_cast<float>(map().getMapData().pixelWidth) + 150);
    const hxDefaultObject* zombie = place("zombie_1", Faction::Zombie, 250);
    // What the seed source and the random stream give next after running `draws` on both from the same start.
    const auto nextAfter = [](const std::function<void()>& draws) {
        const platform::FixedSeeds seeds(5);
        hxLib::initRandomSeed(11u);
        draws();
        // Equal results mean that both runs drew equally often from each source. The two draws use
        // separate sources, so the order in which the arguments are evaluated does not matter.
        return std::pair(platform::nextSeed(), hxLib::nextRandom(0, 1'000'000));
    };

    CVector2<float> spot;
    const auto afterSearch = nextAfter([&] { spot = zombie->getAiBase()->getGroundNewWanderPosition(); });
    // Each try picks a comrade with a seed and then draws a spot behind it.
    const auto afterNineTries = nextAfter([] {
        for (int attempt = 0; attempt < 9; ++attempt) {
            platform::nextSeed();
            hxLib::nextRandom(0, 1);
        }
    });
    EXPECT_EQ(spot, zombie->getPos());
    EXPECT_EQ(afterSearch, afterNineTries);
}

TEST_F(AiTest, BuildingFightsWhatComesNearAndNeverGivesChase) {
    hxGameObjectData tower = record("zombie_1");
    tower.objectType = UnitType::Building;
    tower.aiType = "ai_building";
    const hxDefaultObject* building = place(tower, Faction::Zombie, 200);
    hxDefaultObject* human = place("dummy", Faction::Human, 400);

    run(3);
    EXPECT_EQ(building->getPos().x, 200);
    human->setPos({250, human->getPos().y});
    EXPECT_TRUE(runUntil([&] { return human->getHealthRatio() < 1; }, 3));
    kill(human);
    run(2);
    EXPECT_EQ(stateOf(building), AI_STATE_WAIT);
}

TEST_F(AiTest, OnlyAUnitWithAHitPoseIsKnockedBack) {
    // The qualifier is needed because the new variable already hides the inherited function of the
    // same name in its own initializer.
    hxGameObjectData record = BattleTest::record("zombie_1");
    record.knockbackSpeed = 90;
    record.knockbackDistance = 30;
    hxDefaultObject* steady = place(record, Faction::Zombie, 300);
    // Set between the two placements, so the hit pose is the one difference between the units.
    record.hitSpriteState = "death";
    hxDefaultObject* light = place(record, Faction::Zombie, 300);

    objects().sendMessage(makeMessage(COMMAND_HIT_REACTION, 100.0f), Faction::Zombie);
    EXPECT_EQ(stateOf(steady), AI_STATE_WAIT);
    ASSERT_TRUE(light->isDoingKnockback());
    // 30 units at a speed of 90 take a third of a second, well within the limit, and end at 300 -
    // 30 = 270.
    ASSERT_TRUE(runUntil([&] { return !light->isDoingKnockback(); }, 1));
    EXPECT_NEAR(light->getPos().x, 270, 3.1f);
}

}  // namespace
