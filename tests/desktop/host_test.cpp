/*
 * Covers the desktop host around the game: options from the command line and a settings file, the
 * locked data folder, and the boxes and login screens shown over the game. The first three tests
 * call parseOptions and DataFolder directly, on temporary folders. The Host tests drive a running
 * game through PlayTest: something opens a box, the test answers it, and the answer reaches its
 * listener only as the game moves on. Most of the checks compare the state before and after that
 * point.
 */
#include "desktop/data_folder.h"
#include "desktop/message_boxes.h"
#include "desktop/options.h"
#include "engine/engine_root.h"
#include "flow/game.h"
#include "flow/pause_state.h"
#include "flow/restart.h"
#include "online/facebook.h"
#include "online/jni/native_vm.h"
#include "online/login_manager.h"
#include "support/play_test.h"

using namespace desktop;
using platform::WindowEvent;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Puts a program name in front, because parseOptions takes the first argument for that and not for
// an option. The list is taken by value, so the caller's own stays as it was.
std::optional<Options> parse(std::vector<const char*> arguments, std::string& error) {
    arguments.insert(arguments.begin(), "horde");
    return parseOptions(arguments, error);
}

TEST(Options, TakeTheCommandLineAndTheSettingsFile) {
    const TempFolder folder;
    // Besides the two values checked below, the file holds a comment and a key with an empty
    // value, and neither may make the parsing fail.
    folder.write("settings",
                 "# A comment\nserver_url = https://example.org:8443\nleaderboard_id_3 = brains\nlog_url =\n");
    std::string error;
    const auto options = parse(
        {"--window", "540x1170", "--data-dir", "here", "--settings", folder.pathOf("settings").c_str(), "--verbose"},
        error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->isVerbose);
    // An empty command line is valid, so the result can be dereferenced without a check.
    EXPECT_FALSE(parse({}, error)->isVerbose);
    EXPECT_EQ(options->windowSize, (platform::Size{540, 1170}));
    EXPECT_EQ(options->dataFolder, "here");
    EXPECT_EQ(options->settings.serverUrl, "https://example.org:8443");
    EXPECT_EQ(options->settings.leaderboardIds[3], "brains");
}

TEST(Options, SayInOneLineWhatIsWrong) {
    std::string error;
    // In order: an unknown option, a word without an option, an option without its value, a size
    // without a height, a size that is too small, and a settings file that cannot be read.
    for (const auto& arguments : std::vector<std::vector<const char*>>{{"--fullscreen"},
                                                                       {"stray"},
                                                                       {"--window"},
                                                                       {"--window", "640"},
                                                                       {"--window", "1x1"},
                                                                       {"--settings", "/no/such/file"}}) {
        // Without this, a message left by the previous round could satisfy the match below.
        error.clear();
        EXPECT_FALSE(parse(arguments, error)) << arguments.front();
        // MatchesRegex has to match the whole string, so an empty message or one with a line break
        // fails.
        EXPECT_THAT(error, testing::MatchesRegex("[^\n]+"));
    }

    const TempFolder folder;
    for (const auto& [line, complaint] : {std::pair{"colour = green", "no setting 'colour'"},
                                          {"scramble_key = secret", "16 printable"},
                                          {"server_url = file:///etc", "scheme, host and port"},
                                          {"just words", "key = value"}}) {
        // The leading line break puts the bad entry on the second line, so ":2: " shows that blank
        // lines are counted and that counting starts at one.
        folder.write("settings", std::string("\n") + line + "\n");
        EXPECT_FALSE(parse({"--settings", folder.pathOf("settings").c_str()}, error));
        // The complaint about scramble_key must not repeat the rejected value, since error
        // messages may end up in front of others.
        EXPECT_THAT(error, testing::AllOf(HasSubstr(":2: "), HasSubstr(complaint), testing::Not(HasSubstr("secret"))));
    }
}

TEST(DataFolder, KeepsItsIdAndTakesOneGameAtATime) {
    const TempFolder parent;
    std::string error;
    // Neither "new" nor "folder" exists yet, so open has to create the whole path.
    auto first = DataFolder::open(parent.pathOf("new/folder"), error);
    ASSERT_TRUE(first) << error;
    const std::string id = first->installationId();
    // The lock belongs to the DataFolder object, so even a second open in the same process is
    // refused while the first one lives.
    EXPECT_FALSE(DataFolder::open(parent.pathOf("new/folder"), error));
    EXPECT_THAT(error, HasSubstr("already running"));

    // The folder has to be let go before it can be opened again. The temporaries below release
    // theirs at the end of each statement.
    first.reset();
    EXPECT_EQ(DataFolder::open(parent.pathOf("new/folder"), error)->installationId(), id);
    EXPECT_NE(DataFolder::open(parent.pathOf("other"), error)->installationId(), id);
    // A plain file stands where a parent folder is needed, so the path cannot be created.
    parent.write("file", "");
    EXPECT_FALSE(DataFolder::open(parent.pathOf("file/folder"), error));
    EXPECT_THAT(error, HasSubstr("cannot write"));
}

using Host = PlayTest;

TEST_F(Host, BoxesWaitInLineAndKeepInputFromTheGame) {
    struct Listener : hxEnginePopupListener {
        void clickPopupWindow(void* box, int button) override { answers.emplace_back(box, button); }
        std::vector<std::pair<void*, int>> answers;
    } listener;
    language = kKorean;
    startPlaying();
    hxEngineRoot& root = *hxEngineRoot::getInstance();
    // The bar in the text stands for a line break.
    void* first = root.showQuestionMessageBox("질문", "첫 줄|둘째 줄", "예", "아니오", &listener);
    void* second = root.showQuestionMessageBox("Again", "?", "Yes", "No", &listener);
    void* third = root.addMessageBox("Note", "!", "OK", &listener);
    screenshot("host_box");

    // The page must stay as it was, because the open box takes the input.
    openPage(BottomPage::Quest);
    EXPECT_EQ(g_selectedPage, BottomPage::Main);
    game->answerBox(MessageBox::kDecline);
    // Enter answers the second box with its first button. Unlike answerBox, send only delivers the
    // event, so no frame has passed yet.
    game->send({.type = WindowEvent::Type::KeyReleased, .key = WindowEvent::Key::Enter});
    EXPECT_EQ(listener.answers.size(), 1u);  // The second answer waits for a frame.
    game->pressBack();
    // Button 1 is the declining one and 0 the accepting one. Going back on a box with a single
    // button reports 0. The answers arrive in the order in which the boxes were opened.
    EXPECT_THAT(listener.answers, ElementsAre(std::pair{first, 1}, std::pair{second, 0}, std::pair{third, 0}));
    EXPECT_EQ(jni::nativeLocalCount(), 0u);
}

TEST_F(Host, AnOutsideScreenIsTheBackgroundAndALoginOutlivesTheRun) {
    startPlaying();
    // Declining comes first, while nobody is logged in yet. The accepted login then lasts until
    // the checks at the end.
    for (const int answer : {MessageBox::kDecline, MessageBox::kAccept}) {
        g_isIgnorePassCheckTime = true;
        facebook_login(hxGame::getInstance());
        game->run(60);
        // The director must stand still while the login screen is in front, however long the game
        // is run.
        EXPECT_FALSE(platform::Director::get().isAnimating());
        game->answerBox(answer);
        game->step(2);
        EXPECT_EQ(game->state(), "st_game");
        EXPECT_EQ(hxLoginManager::getInstance()->isLoginned(kLoginFacebook), answer == MessageBox::kAccept);
    }
    comeBackAfter(1);
    waitForStage();
    EXPECT_TRUE(hxLoginManager::getInstance()->isLoginned(kLoginFacebook));
    EXPECT_TRUE(hxLoginManager::getInstance()->isLoginned(kLoginGoogle));
}

TEST_F(Host, AFatalBoxOutlivesARestartAndEndsTheGame) {
    startPlaying();
    // Time away and a further run lie between this box and its answer, and the answer must still
    // end the game.
    showMessageAndExitGame("Gone");
    game->minimiseFor(100);
    game->run(1);
    game->answerBox(MessageBox::kAccept);
    EXPECT_TRUE(game->hasEnded());
}

}  // namespace
