/*
 * Checks what runs on a timer: zombie and hero spawns, quests, dungeon resets, saving and the
 * conquest of the earth. Two clocks are involved. Spawn timers follow the length of the frames,
 * which run and step control, while quests, resets and saves follow the wall clock, which a test
 * moves by hand before taking a step. Several tests stop just before a limit and then cross it, so
 * their numbers belong together.
 */
#include "battle/stage/hero_zombie_progress.h"
#include "flow/game_result.h"
#include "progress/nm_time_stamp.h"
#include "support/battle_test.h"

using namespace platform;
using namespace testing;

namespace {

class TimersTest : public BattleTest {
protected:
    // The first quest pays 3000 and takes 10 seconds at its starting level. The quest tests below
    // count on both numbers.
    TimersTest() {
        defineUnit("quest_1", {{"population", "3000"},
                               {"spawn_time_interval", "10"},
                               {"dec_spawn_interval_per_level", "0.5"},
                               {"inc_damage_per_level", "1"}});
    }

    // Opens a kind as one that only stands about.
    void openZombie(int kind, const std::string& population = "1") {
        defineUnit(getUserZombieIdByIndex(kind), {{"ai_type", "noop"}, {"population", population}});
        player().zombieUpgradeData[kind].isOpened = true;
    }

    // The clock only takes effect with the step that follows. The frame itself stays short, so
    // even an hour adds next to nothing to the spawn timers. A negative value turns the clock
    // back.
    void stepAfterMs(long long milliseconds) {
        env.clock.advanceMs(milliseconds);
        step();
    }

    static long long souls() { return hxSave::getInstance()->getAsset(Asset::Soul); }
    // Counted from the start of the test, so 0 means that nothing has been saved since.
    static long long lastSave() { return hxSave::getInstance()->getLastSaveGameMs() - TestEnvironment::kStartTimeMs; }

    hxQuestUpgradeData& quest = player().questUpgradeData[0];
};

TEST_F(TimersTest, AKindSpawnsEveryIntervalUpToThePopulationCap) {
    defineUnit(getMainUpgradeId(MainUpgrade::PopulationCap), {{"population", "5"}});
    openZombie(0, "2");
    startStage();
    run(1);
    // Half of the interval is over after one second, so a zombie is due every 2 seconds.
    EXPECT_NEAR(timers().getZombieProgress(0)->getRamainSpawnRatio(), 0.5, 0.01);
    EXPECT_THAT(fighters(Faction::Zombie), IsEmpty());
    run(1.1f);
    EXPECT_THAT(fighters(Faction::Zombie), SizeIs(1));
    run(10);
    // Each zombie counts as 2, so two of them make 4. A third would make 6 and has to wait,
    // however long its timer has been full.
    EXPECT_EQ(objects().getFactionNpcPopulation(Faction::Zombie), 4);

    openZombie(1);
    run(10);
    // A kind that counts as 1 fits into the last place. Three spawns in all means that the larger
    // kind has still not come.
    EXPECT_EQ(objects().getFactionNpcPopulation(Faction::Zombie), 5);
    EXPECT_EQ(player().gamePlayStatistics.total_spawn_npc[Faction::Zombie], 3);
}

TEST_F(TimersTest, ASwitchedOffKindKeepsItsPlaceAndAnUpgradeAppliesToTheNextSpawn) {
    openZombie(0);
    startStage();
    run(1);
    player().zombieUpgradeData[0].isActivated = false;
    run(5);
    // One of the two seconds had passed before the switch, and that is kept: the timer neither
    // runs on nor starts again.
    EXPECT_NEAR(timers().getZombieProgress(0)->getRemainSpawnTime(), 1, 0.01);

    player().zombieUpgradeData[0].isActivated = true;
    // The level is changed while the timer is running, and the zombie still comes with level 7, so
    // it is read at the spawn.
    player().zombieUpgradeData[0].setLevel(7);
    run(1.1f);
    EXPECT_THAT(fighters(Faction::Zombie), ElementsAre(Property(&hxDefaultObject::getLevel, 7)));
}

TEST_F(TimersTest, WhereThePlayerSpawnsByHandNothingComesUncalled) {
    defineUnit("hzombie_1", {});
    player().heroZombieUpgradeData[0].isOpened = true;
    stageData.spawnByUser = true;
    stageData.forceZombieLevel = 5;
    startStage();
    // The timer has only just started, so this call must come to nothing. It must not be
    // remembered either, as the next 3 seconds would then bring a zombie.
    timers().spawnZombie(0);
    run(3);
    EXPECT_THAT(fighters(Faction::Zombie), IsEmpty());

    // Of these four calls two succeed. The second zombie finds the timer just emptied, and the
    // second hero is not opened. The stage's forced level 5 applies to zombie and hero alike.
    timers().spawnZombie(0);
    timers().spawnZombie(0);
    timers().spawnHeroZombie(0);
    timers().spawnHeroZombie(1);
    EXPECT_THAT(fighters(Faction::Zombie), AllOf(SizeIs(2), Each(Property(&hxDefaultObject::getLevel, 5))));
}

TEST_F(TimersTest, AHeroComesOnlyWhenCalledWithAFullTimer) {
    defineUnit("hzombie_1", {{"spawn_time_interval", "10"}});
    hxZombieUpgradeData& hero = player().heroZombieUpgradeData[0];
    hero.isOpened = true;
    hero.setLevel(2);
    startStage();
    hxHeroZombieProgress& timer = *timers().getHeroZombieProgress(0);

    run(4);
    // A call at 4 of 10 seconds brings no hero and costs nothing: the timer stays at 0.4.
    timers().spawnHeroZombie(0);
    EXPECT_THAT(fighters(Faction::Zombie), IsEmpty());
    EXPECT_NEAR(timer.getRamainSpawnRatio(), 0.4, 0.01);

    // The base never calls a hero of its own accord, and an upgrade reaches the hero before it comes.
    run(7);
    EXPECT_THAT(fighters(Faction::Zombie), IsEmpty());
    hero.setLevel(4);
    run(0.1f);
    timers().spawnHeroZombie(0);
    // The first call has used up the full timer, so this one finds it back at 10 seconds.
    timers().spawnHeroZombie(0);
    const UnitList heroes = fighters(Faction::Zombie);
    ASSERT_THAT(heroes, ElementsAre(Property(&hxDefaultObject::getLevel, 4)));
    EXPECT_EQ(heroes[0]->getPos().x, stage().getBase(Faction::Zombie)->getPos().x);
    EXPECT_NEAR(timer.getRemainSpawnTime(), 10, 0.01);

    // Between stages a hero's timer still runs down, where a zombie's stands still.
    openZombie(0);
    startStage();
    removeMap();
    // Thirty frames make one second, which takes the hero from 10 to 9 while the zombie stays at
    // its full 2.
    step(30);
    EXPECT_NEAR(timer.getRemainSpawnTime(), 9, 0.01);
    EXPECT_NEAR(timers().getZombieProgress(0)->getRemainSpawnTime(), 2, 0.01);
}

TEST_F(TimersTest, AHeroCanBeCalledToEitherBase) {
    defineUnit("hzombie_1", {});
    for (const Faction faction : {Faction::Zombie, Faction::Human}) {
        // Grade and level differ, so that mixing up the two arguments would show.
        const hxDefaultObject* hero = stage().createHero("hzombie_1", 2, 3, faction, false);
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->getPos(), stage().getBase(faction)->getPos());
        EXPECT_EQ(hero->getFaction(), faction);
        EXPECT_EQ(hero->getGrade(), 2);
        EXPECT_EQ(hero->getLevel(), 3);
    }
}

TEST_F(TimersTest, TheDungeonsAreLookedAtEveryHalfHourOfTheWallClock) {
    hxDungeonProgressData& dungeon = player().dungeonProgressData[0];
    // The fields are year, month, day, day of the year counted from 0, hour, minute and second.
    // The last reset is thus ten minutes before midnight, and the next date lies ten minutes after
    // it.
    initNMDateData(1000, "2016-4-9-99-23-50-0");
    dungeon.lastResetTime = getNMTimeStamp();
    dungeon.playCount = 2;

    // Midnight has passed, but the last look was at the start of the test.
    initNMDateData(2000, "2016-4-10-100-0-10-0");
    // One second short of half an hour: the new day alone does not reset the count until the next
    // look is due.
    stepAfterMs(1'799'000);
    EXPECT_EQ(dungeon.playCount, 2);
    stepAfterMs(1000);
    EXPECT_EQ(dungeon.playCount, 0);
    // The regular save came at 1,799 seconds, so another one a second later can only come from the
    // reset.
    EXPECT_EQ(lastSave(), 1'800'000);

    // A new run looks at its first frame.
    dungeon.playCount = 2;
    initNMDateData(3000, "2016-4-11-101-0-10-0");
    // This value is shared by the whole program and outlives a game. Setting it to 0 gives the
    // state in which a new run begins.
    hxGameProgress::g_lastCheckDungeonResetTime = 0;
    step();
    EXPECT_EQ(dungeon.playCount, 0);
}

TEST_F(TimersTest, WhoGetsTheLastPlaceIsDrawn) {
    defineUnit(getMainUpgradeId(MainUpgrade::PopulationCap), {{"population", "1"}});
    openZombie(0);
    openZombie(1);
    stageData.humanMaxSpawnSize = 1;
    stageData.npcSpawns = {{"dummy", 1, 1, 1}, {"human_1", 1, 1, 3}};

    std::map<std::string, int> wins;
    for (int round = 0; round < 310; ++round) {
        startStage();
        // A single frame of 2 seconds fills the timers of both kinds at once, so both want the one
        // free place in the same frame. With short frames the order of the timers could decide.
        step(1, 2);
        for (const Faction faction : {Faction::Zombie, Faction::Human}) {
            ASSERT_THAT(fighters(faction), SizeIs(1));
            ++wins[fighters(faction)[0]->getGameObjectData().id];
        }
    }
    // Two equal kinds should share the 310 rounds, 155 each. The margin of 30 is more than three
    // standard deviations, so luck will hardly fail the test.
    EXPECT_NEAR(wins["zombie_1"], 155, 30);
    EXPECT_NEAR(wins["dummy"], 100, 25);
}

TEST_F(TimersTest, AQuestResumesItsCycleAndPaysOnceHoweverLongTheGap) {
    defineUnit(getMainUpgradeId(MainUpgrade::QuestIncome), {{"population", "120"}});
    quest.progressTime = 4;
    // A quest that is not open lets the hour pass. The time must not be made up after opening
    // either, so the next second leads from 4 to 5.
    stepAfterMs(3'600'000);
    quest.isOpened = true;
    stepAfterMs(1000);
    EXPECT_EQ(quest.progressTime, 5);
    EXPECT_EQ(souls(), 0);

    // Quests go on without a map.
    removeMap();
    // 5 and 25 seconds would fill three cycles of 10, but only one is paid, and the rest is
    // dropped instead of carried over. Its 3000 at 120 percent gives 3599, as the fraction is cut
    // off just below 3600.
    stepAfterMs(25'000);
    EXPECT_EQ(quest.progressTime, 0);
    EXPECT_THAT((std::array{souls(), player().killedPopulation, player().gamePlayStatistics.total_soulGainByQuest}),
                Each(3599));

    // A clock that is turned back must not push the progress below zero.
    stepAfterMs(-60'000);
    EXPECT_EQ(quest.progressTime, 0);
}

TEST_F(TimersTest, AnUpgradeThatShortensAQuestPastItsProgressCompletesIt) {
    quest.isOpened = true;
    stepAfterMs(8000);
    // The quest has run for 8 of its 10 seconds. The new level makes the cycle shorter than that,
    // so it must count as finished and pay once, with no more waiting.
    quest.level = 2;
    step(2);
    EXPECT_EQ(souls(), 3000);
}

TEST_F(TimersTest, TheGameSavesEveryMinuteAndSoonAfterARequest) {
    // One millisecond short of a minute and then exactly a minute: the limit itself already saves.
    stepAfterMs(59'999);
    EXPECT_EQ(lastSave(), 0);
    stepAfterMs(1);
    EXPECT_EQ(lastSave(), 60'000);

    hxSave::getInstance()->reserveSaveGame();
    // A request is met after 3 seconds, long before the next regular save at 120,000.
    stepAfterMs(2999);
    EXPECT_EQ(lastSave(), 60'000);
    stepAfterMs(1);
    EXPECT_EQ(lastSave(), 63'000);
    // Turning the clock back by an hour must not take anything off the time played.
    stepAfterMs(-3'600'000);
    EXPECT_EQ(player().gamePlayStatistics.playtime, 63'000);
}

TEST_F(TimersTest, SavingAndTheConquestWaitForARegionThatIsRunning) {
    player().worldPopulation = 10;
    hxSave::getInstance()->reserveSaveGame();
    stage().setTutorialMode(true);
    // More people are killed than exist, so the conquest is due from here on. The save requested
    // above is due after 3 seconds, and both outlast the 5 seconds of the tutorial and of the
    // dungeon.
    timers().killPopulation(50);
    run(5);
    EXPECT_FALSE(stage().isEndStage());

    stageData.isDungeon = true;
    startStage();
    run(5);
    EXPECT_FALSE(stage().isEndStage());
    EXPECT_EQ(lastSave(), 0);

    stageData.isDungeon = false;
    startStage();
    // In a normal region the waiting save goes through first. The conquest follows about a second
    // after the start, so the stage is still open here and ended 0.2 seconds later.
    run(0.9f);
    EXPECT_GT(lastSave(), 0);
    EXPECT_FALSE(stage().isEndStage());
    run(0.2f);
    EXPECT_TRUE(stage().isEndStage());
    // The count stops at the world's 10 people although 50 were reported killed.
    EXPECT_EQ(player().killedPopulation, 10);
}

TEST_F(TimersTest, NoConquestStartsUnderAResult) {
    // With a result on the screen the conquest has to wait, even though nobody is left, and saving
    // stays allowed meanwhile.
    add<hxGameResult>(scene())->pause();
    timers().killPopulation(player().worldPopulation);
    EXPECT_FALSE(stage().isEndStage());
    EXPECT_TRUE(timers().isCanSaveGame());
}

}  // namespace
