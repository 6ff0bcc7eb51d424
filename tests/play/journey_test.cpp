// The roads that every player takes: the first start, leaving and coming back, dungeons and the conquest.

#include <filesystem>
#include <fstream>
#include <regex>

#include "battle/stage/stage_progress.h"
#include "data/string_manager.h"
#include "desktop/message_boxes.h"
#include "engine/logger.h"
#include "engine/sprites/gx_sprite.h"
#include "flow/game.h"
#include "flow/game_result.h"
#include "flow/layer_conquer_success.h"
#include "flow/restart.h"
#include "flow/tutorial.h"
#include "hud/layer_loading_circle.h"
#include "hud/layer_zombie_message.h"
#include "hud/popup_window.h"
#include "hud/popup_window_manager.h"
#include "online/network.h"
#include "progress/save.h"
#include "support/play_test.h"
#include "windows/dialogs/game/window_reward_pass_time.h"

using testing::ElementsAre;

namespace {

// Plays whole stretches of the game through the driver. A test launches, or starts from a prepared
// record, lets time run or acts as a player would, then checks the state name, the record or the
// wallet. Launching again in the middle of a test reads back what the earlier run stored, which is
// how saving is proved. The stage helper waits for the result to come and go, and the network
// helper reads the log from the latest launch on.
class Journey : public PlayTest {
protected:
    // The start index is taken after launch(), so a second call in the same test leaves the first
    // run's requests out of commandsSent().
    void launchAndListen() {
        launch();
        m_logStart = env.log.lines().size();
        hxLogger::getInstance()->setLogLevel(LogLevel::Debug);
    }

    // Recovers the requests from the log text, in order and with repeats. Rewording that log line
    // would make this return an empty list.
    std::vector<int> commandsSent() const {
        static const std::regex kCommand(R"(hxNetwork::doConnect (\d+))");
        std::vector<int> commands;
        const std::vector<std::string> lines = env.log.lines();
        for (std::size_t i = m_logStart; i < lines.size(); ++i) {
            // The regex searches inside the line, so whatever the logger puts in front does not
            // matter. At most one number is taken per line.
            if (std::smatch match; std::regex_search(lines[i], match, kCommand))
                commands.push_back(std::stoi(match[1]));
        }
        return commands;
    }

    /// Ends the running stage and waits for the next one.
    void endStage(bool won) {
        won ? stage()->stageClear() : stage()->stageFail();
        // The first wait keeps the second from being met by the old stage before its result has
        // appeared. A failed ASSERT here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(game->runUntil([] { return bool(g_gameResult); }, 10));
        ASSERT_TRUE(game->runUntil([] { return !g_gameResult && stage() && !stage()->isEndStage(); }, 10));
    }

    static long long wallet(Asset asset) { return hxSave::getInstance()->getAsset(asset); }
    static int currentStage() { return hxGame::getInstance()->getCurrentStageIndex(); }

private:
    std::size_t m_logStart = 0;
};

TEST_F(Journey, ANewPlayerIsTaughtClearsTheFirstStageAndFindsItClearedNextTime) {
    launchAndListen();
    game->run(3);
    screenshot("title");
    waitForStage();
    EXPECT_THAT(commandsSent(), ElementsAre(1, 5, 9));

    int bubbles = 0;
    // Each round lasts about a second: a bubble is dismissed if there is one, otherwise the field
    // is tapped. Winning moves currentRegion to 2 and ends the loop; 300 rounds is the limit if it
    // never happens.
    for (int second = 0; second < 300 && progress().currentRegion == 1; ++second) {
        if (GameDriver::find<hxLayerZombieMessage>()) screenshot("tutorial_" + std::to_string(bubbles));
        if (dismissBubble()) {
            ++bubbles;
        } else {
            game->tap({420, 640});
        }
        game->run(1);
    }
    // The count is exact, so adding or removing a bubble before the first victory means changing
    // this number.
    EXPECT_EQ(bubbles, 8);
    ASSERT_EQ(progress().currentRegion, 2);
    screenshot("victory");
    // Copied, because after the next launch progress() answers for the new run.
    const std::string userId = progress().userId;

    launchAndListen();  // Without closing: the result itself has saved.
    waitForStage();
    // Command 5 went out on the first start and must not be sent again; the unchanged user id
    // confirms that the same player came back.
    EXPECT_THAT(commandsSent(), ElementsAre(1, 9));
    EXPECT_EQ(progress().userId, userId);
    EXPECT_EQ(currentStage(), 2);
    game->run(10);
    EXPECT_FALSE(dismissBubble());
}

TEST_F(Journey, EveryWayOfLeavingKeepsWhatWasJustBought) {
    const std::function<void()> waysOut[] = {
        [this] { game->close(); },
        [this] { game->send({.type = platform::WindowEvent::Type::Hidden}); },
        [this] {
            game->pressBack();
            press(hxPopupWindowListener::kFirstButton, GameDriver::find<hxPopupWindow>());
            EXPECT_TRUE(game->hasEnded());
        },
    };
    startPlaying();
    for (const auto& leave : waysOut) {
        // The level rises by one on each pass, so each way out must save its own change. If the
        // second saved nothing, the level of the first pass would come back and the comparison
        // would fail.
        const int level = progress().mainUpgradeData[0].getLevel() + 1;
        progress().mainUpgradeData[0].setLevel(level);
        // No frame is stepped between this request and leave(), so the way out itself has to see
        // the save done.
        hxSave::getInstance()->reserveSaveGame();
        leave();
        launch();
        waitForStage();
        EXPECT_EQ(progress().mainUpgradeData[0].getLevel(), level);
    }
}

TEST_F(Journey, AWindowTooSmallForOneLogoStripStillGetsStripsOneWide) {
    windowSize = {8, 12};  // At this scale a strip would be less than one point wide.
    launch();
    std::vector<float> strips;
    for (const hxGxSprite* strip : GameDriver::findAll<hxGxSprite>())
        strips.push_back(strip->getPositionX());
    // ElementsAre also checks the order: the strips must be found from left to right, one point
    // apart, from 0 up to the window's width of 8.
    EXPECT_THAT(strips, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));
}

TEST_F(Journey, LeavingDuringTheLoadingSavesNothingOverThePlayersProgress) {
    startPlaying([](hxGameProgressData& record) { record.currentRegion = 7; });
    // No waitForStage() stands between the two returns, so the second one leaves a game that has
    // not been seen to reach its stage. Region 7 is the mark that must survive.
    comeBackAfter(1);
    comeBackAfter(1);
    waitForStage();
    EXPECT_EQ(currentStage(), 7);
}

TEST_F(Journey, OnlyALongAbsenceRestartsAndItPaysOnce) {
    startPlaying([](hxGameProgressData& record) { record.questUpgradeData[0].isOpened = true; });
    game->minimiseFor(30);
    EXPECT_EQ(game->state(), "st_game");

    // Read after the short absence, so nothing earned up to then can pass for the reward.
    const long long before = wallet(Asset::Soul);
    game->minimiseFor(3600);
    EXPECT_EQ(game->state(), "st_loading");
    ASSERT_TRUE(game->runUntil([] { return GameDriver::find<hxWindowRewardPassTime>(); }, 20));
    // Read while the reward window is still open, so the payment must already be in the wallet by
    // then.
    const long long paid = wallet(Asset::Soul);
    EXPECT_GT(paid, before);

    launch();  // Killed with the reward still on the screen.
    waitForStage();
    // Equality catches both mistakes: a lost reward would give less, a second payment more.
    EXPECT_EQ(wallet(Asset::Soul), paid);
}

TEST_F(Journey, AClockSetBackHoldsUpNeitherTheLoadingNorTheSaves) {
    // Works from the current wall time, so the second call puts the clock back another day. 24 *
    // 3600 * 1000 is 86,400,000 milliseconds, which fits an int.
    const auto setBackADay = [this] { env.clock.setWallMs(platform::Clock::wallMs() - 24 * 3600 * 1000); };
    startPlaying();
    comeBackAfter(1);
    setBackADay();
    waitForStage();

    const std::string saved = env.storage.read("gp.hx");
    setBackADay();
    game->run(2);
    // A plain comparison, so a failure does not print the contents of the save file.
    EXPECT_TRUE(env.storage.read("gp.hx") != saved);
    EXPECT_GT(progress().gamePlayStatistics.playtime, 0);
}

TEST_F(Journey, AWinGoesOnAndPaysOnlyTheFirstTimeAndALossGoesBack) {
    startPlaying([](hxGameProgressData& record) { record.currentRegion = 10; });
    // Read before the stage ends, because stage() afterwards means the next one. A reward of zero
    // would let the last wallet check pass without any payment, hence the ASSERT.
    const long long reward = stage()->getCurrentStageData().reward.getValue(Asset::Intelligence);
    ASSERT_GT(reward, 0);
    const long long before = wallet(Asset::Intelligence);

    endStage(true);
    EXPECT_EQ(currentStage(), 11);
    EXPECT_TRUE(hxSave::getInstance()->isCompleteTutorial(TutorialBit::Region10));
    // The regions run 10, 11, 10, 11. Region 10 is won twice but paid once, and since 11 is lost
    // the best stage stays at 10.
    endStage(false);
    EXPECT_EQ(currentStage(), 10);
    endStage(true);
    EXPECT_EQ(wallet(Asset::Intelligence), before + reward);
    EXPECT_EQ(progress().gamePlayStatistics.maxProgressStage, 10);
}

TEST_F(Journey, TouchesAsTheResultEndsStartTheNextStageOnce) {
    startPlaying();
    stage()->stageClear();
    ASSERT_TRUE(game->runUntil([] { return bool(g_gameResult); }, 10));
    // The loop has no time limit of its own; it ends when g_gameResult is cleared. Sending a bare
    // press and release besides the tap puts several touches around that moment.
    while (g_gameResult) {
        game->send({.type = platform::WindowEvent::Type::TouchBegan});
        game->send({.type = platform::WindowEvent::Type::TouchEnded});
        game->tap({0, 0});
    }
    game->run(3);
    // A second start would show as two stage objects or as a region beyond 2.
    EXPECT_EQ(GameDriver::findAll<hxStageProgress>().size(), 1u);
    EXPECT_EQ(currentStage(), 2);
}

TEST_F(Journey, ADungeonReturnsToTheCampaignWhoeverRunsIt) {
    startPlaying([](hxGameProgressData& record) {
        record.currentRegion = 5;
        record.conquerCount = 2;
    });
    for (const int dungeon : {3, 4}) {
        hxGame::getInstance()->startDungeon(dungeon);
        ASSERT_TRUE(game->runUntil([] { return stage() && stage()->getCurrentStageData().isDungeon; }, 10));
        EXPECT_EQ(game->state(), "st_dungeon");
        game->pressBack();
        EXPECT_FALSE(GameDriver::find<hxPopupWindow>());

        endStage(true);
        EXPECT_EQ(game->state(), "st_game");
        // Winning the dungeon must not move the campaign, so the region is still 5, while the
        // dungeon's own level has gone to 2.
        EXPECT_EQ(currentStage(), 5);
        EXPECT_EQ(progress().dungeonProgressData[dungeon].playCount, 1);
        EXPECT_EQ(progress().dungeonProgressData[dungeon].dungeonProgressLevel, 2);
    }
}

TEST_F(Journey, AnUnusableDungeonReplyStartsNothingAndStrandsNobody) {
    startPlaying();
    hxGame::getInstance()->doStartDungeonFromServer(json::Object{{"dungeon_index", 5}});
    EXPECT_EQ(game->state(), "st_game");

    // The server never heard of this run, and refuses its result.
    hxGame::getInstance()->doStartDungeon(4);
    // Lets the dungeon start take hold first; otherwise waitForStage() could be satisfied by the
    // campaign stage that is still there.
    game->step();
    waitForStage();
    progress().userId.clear();
    errorsExpected = true;
    stage()->stageFail();
    EXPECT_TRUE(game->runUntil([this] { return game->state() == "st_game"; }, 10));
}

TEST_F(Journey, AConquestPaysAndBeginsTheNextCycle) {
    startPlaying([](hxGameProgressData& record) {
        // Clears this one bit and leaves the other tutorials as they were, so the bubble that
        // leads into the conquest can appear.
        record.tutorial &= ~TutorialBit::AfterConquest;
        record.currentRegion = 40;
        record.killedPopulation = record.getRequireKillPopulation();
        record.asset.setValue(Asset::Soul, 1'000'000'000);
        record.gamePlayStatistics.minConquerTime = 5000;
        record.startConquerTime = {};  // Never stamped, so this cycle has no time to beat it with.
    });
    ASSERT_TRUE(game->runUntil([] { return GameDriver::find<hxLayerZombieMessage>(); }, 10));
    const long long before = wallet(Asset::Intelligence);
    dismissBubble();
    EXPECT_EQ(game->state(), "st_conquer_success");
    game->run(5);
    screenshot("conquest");
    while (game->state() != "st_game") {
        // The ASSERT also keeps the loop from spinning: if no bubble can be dismissed, the test
        // ends here.
        ASSERT_TRUE(dismissBubble());
    }
    waitForStage();

    EXPECT_EQ(currentStage(), 1);
    EXPECT_EQ(progress().conquerCount, 1);
    EXPECT_EQ(progress().killedPopulation, 0);
    EXPECT_EQ(progress().gamePlayStatistics.minConquerTime, 5000);
    EXPECT_EQ(wallet(Asset::Intelligence), before + 35);
    EXPECT_EQ(wallet(Asset::ConquestPoint), 1);
    EXPECT_TRUE(game->runUntil([] { return GameDriver::findText(getText("tutorial_16").substr(0, 10)); }, 1));
}

TEST_F(Journey, AChangedSheetStopsTheLoadingWithABoxThatEndsTheGame) {
    namespace fs = std::filesystem;
    const fs::path package = env.package.path();
    // The sheets are copied into the test's own package because the next line alters one; those in
    // the build directory stay as they are.
    fs::copy(fs::path(HORDE_BUILD_DIR) / "res", package / "res", fs::copy_options::recursive);
    std::ofstream(package / "res/game_data/nm - item.csvz", std::ios::app) << '\n';

    // Built by hand so that the driver reads the altered package.
    game = std::make_unique<GameDriver>(env.clock, GameDriver::Setup{env.storage.path(), package});
    game->run(30);
    EXPECT_EQ(game->state(), "st_loading");
    ASSERT_TRUE(game->shownBox());
    EXPECT_EQ(game->shownBox()->text, getText("msg_000003"));
    screenshot("changed_sheet");
    game->answerBox(desktop::MessageBox::kAccept);
    EXPECT_TRUE(game->hasEnded());
}

TEST_F(Journey, ARestartWithEverythingPendingLeavesPopupsAndTutorialsWorking) {
    launch();
    game->run(1.2f);
    restartGame();  // Under the loading's own requests.
    game->step();
    waitForStage();
    ASSERT_TRUE(game->runUntil([] { return GameDriver::find<hxLayerZombieMessage>(); }, 1));
    // Two popups, so that the restart meets one on the screen and one still waiting its turn.
    for (const char* text : {"shown", "queued"}) {
        hxPopupWindowManager::getInstance()->addPopupWindow(g_gameUiBottom.get(), text);
    }
    hxNetwork::getInstance()->connect(NET_CMD_GIFT_LIST, {}, kGameServer, nullptr, true);
    restartGame();
    game->step();
    waitForStage();
    EXPECT_FALSE(isExistLoadingCircle());

    // A popup left over from before the restart would get in the way here. The first press must
    // bring up the exit question and the second must close it.
    game->pressBack();
    EXPECT_TRUE(GameDriver::findText(getText("msg_ask_exit_game").substr(0, 10)));
    game->pressBack();
    EXPECT_FALSE(GameDriver::find<hxPopupWindow>());
    EXPECT_TRUE(
        game->runUntil([] { return hxTutorial::getInstance()->getCurrentTutorial() == TutorialBit::TapTheField; }, 10));
}

}  // namespace
