/*
 * Exercises the developer page, the automatic test run, the debug overlay and the sheet download
 * inside a game started by the fixture. Each test acts through button presses, box answers or
 * direct calls, then reads the outcome from the save, the screen text, the shown box or the error
 * log. The environment's clock is moved by hand, so long waits cost no real time.
 */
#include "desktop/message_boxes.h"
#include "engine/file.h"
#include "engine/lib.h"
#include "flow/dev/action_for_robo_test.h"
#include "flow/dev/label_debug_info.h"
#include "flow/dev/sheet_download.h"
#include "flow/dev/state_main.h"
#include "flow/dev/test_page_config.h"
#include "flow/states/state_switch.h"
#include "progress/save.h"
#include "support/play_test.h"

using desktop::MessageBox;

namespace {

class DeveloperTools : public PlayTest {
protected:
    hxTestPageConfig* openTestPage() {
        startPlaying();
        runStateLayer(platform::create<hxStateMain>(), 0);
        game->step();
        press(0);
        EXPECT_EQ(game->state(), "st_test_page");
        return GameDriver::find<hxTestPageConfig>();
    }
};

TEST_F(DeveloperTools, FlagsToggleAndCheatsAreSaved) {
    hxTestPageConfig* page = openTestPage();
    press(hxTestPageConfig::kFirstFlag + 1, page);
    // Turning the second flag on gives 4, and the same press later gives 0, so a press flips its
    // own bit and does not merely set it.
    EXPECT_EQ(hxSave::getInstance()->getShowDebugFlag(), 4);
    EXPECT_TRUE(GameDriver::findText("display stats:On"));
    screenshot("test_page");
    press(hxTestPageConfig::kFirstFlag + 1, page);
    EXPECT_EQ(hxSave::getInstance()->getShowDebugFlag(), 0);

    press(hxTestPageConfig::kAddConquestPoints, page);
    launch();
    waitForStage();
    EXPECT_EQ(hxSave::getInstance()->getAsset(Asset::ConquestPoint), 100);
}

TEST_F(DeveloperTools, OnlyYesDeletesTheSave) {
    hxTestPageConfig* page = openTestPage();
    // Declining comes first because accepting ends the game, and the page could not be pressed
    // again after that.
    for (const int answer : {MessageBox::kDecline, MessageBox::kAccept}) {
        press(hxTestPageConfig::kDeleteSave, page);
        game->answerBox(answer);
        EXPECT_EQ(hxFile::isExistFile("gp.hx"), answer == MessageBox::kDecline);
        EXPECT_EQ(game->hasEnded(), answer == MessageBox::kAccept);
    }
}

TEST_F(DeveloperTools, TheSoakTestOpensBoxAfterBoxForTwoMinutes) {
    startPlaying();
    g_startRoboTestTime = hxLib::getTimeMilliSec();
    addRoboTest(g_gameUiBottom.get(), "game");
    ASSERT_TRUE(game->answerBox(MessageBox::kAccept));
    game->run(0.2f);
    // The limit is counted from the start time set above. 121 seconds step just past it, so the
    // box already open is the last one.
    env.clock.advanceMs(121'000);
    ASSERT_TRUE(game->answerBox(MessageBox::kAccept));
    game->run(1);
    EXPECT_FALSE(game->shownBox());

    // A mode that this game does not know opens nothing.
    auto* unknown = platform::create<hxActionForRoboTest>();
    g_gameUiBottom->addChild(unknown);
    unknown->initAction(static_cast<hxActionForRoboTest::Mode>(3), 0, "game");
    game->run(1);
    EXPECT_FALSE(game->shownBox());
}

TEST_F(DeveloperTools, TheOverlayShowsTheStageAndAFailedDownloadStopsTheRun) {
    startPlaying([](hxGameProgressData& record) { record.currentRegion = 12; });
    auto* overlay = platform::create<hxLabelDebugInfo>();
    overlay->update(0);
    EXPECT_TRUE(GameDriver::findText(" r=12\n", overlay));

    errorsExpected = true;
    EXPECT_FALSE(hxSheetDownload::downloadAllSheet());
    // A single error is expected, since the run stops at the first sheet that fails and does not
    // try the rest.
    EXPECT_THAT(env.log.errors(), testing::ElementsAre(testing::EndsWith("/nm/data/nm - string.csv")));
}

}  // namespace
