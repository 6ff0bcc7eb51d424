#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <memory>

#include "driver/game_driver.h"
#include "hud/game_ui_bottom.h"
#include "progress/game_progress_data.h"
#include "support/test_environment.h"

class hxStageProgress;

/// The whole game with its packed content, host and local server, in a throw-away data folder. Any error in the log
/// fails the test, and so does therefore every sprite, sound or text that is asked for and missing.
class PlayTest : public testing::Test {
protected:
    using Preparation = std::function<void(hxGameProgressData&)>;

    static constexpr int kEnglish = 0;
    static constexpr int kKorean = 1;

    void TearDown() override;

    /// Starts the program, as it is in the data folder, and stops at the first frame of the loading.
    void launch();
    /// Starts the program and plays up to the first frame of a stage. The player has seen every tutorial, and has
    /// whatever `prepare` gives the record.
    void startPlaying(const Preparation& prepare = {});
    void waitForStage();
    /// Closes the window, and starts the program again after a while.
    void comeBackAfter(long long seconds);

    /// Taps the front-most button with that menu id, which must be there.
    void press(int id, platform::Node* root = nullptr);
    void openPage(BottomPage page);
    /// Says OK to the character's bubble; false when none shows.
    bool dismissBubble();

    /// Draws, and writes NAME.png into the folder that HORDE_SCREENSHOTS names, if it does.
    void screenshot(const std::string& name);

    static hxGameProgressData& progress();
    /// Null between stages.
    static hxStageProgress* stage();

    TestEnvironment env;
    std::unique_ptr<GameDriver> game;

    // To be set before the start.
    platform::Size windowSize{640, 960};
    int language = kEnglish;
    bool errorsExpected = false;
};
