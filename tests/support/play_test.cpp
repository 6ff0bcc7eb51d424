/*
 * Plays the whole game through GameDriver: starts it, waits for loading, presses buttons and
 * restarts it over the same storage. Each launch builds a new driver, while env with its files and
 * clock stays, so progress carries over by way of the save.
 */
#include "support/play_test.h"

#include <cstdlib>

#include "battle/map/game_map.h"
#include "flow/game.h"
#include "hud/layer_zombie_message.h"
#include "platform/widgets/menu_item.h"
#include "progress/save.h"
#include "support/rich_player.h"
#include "support/screen.h"
#include "windows/manage/window_manage_adventure.h"
#include "windows/manage/window_manage_item.h"
#include "windows/manage/window_manage_shop.h"

namespace {

constexpr float kLongestLoadingSeconds = 20;

}  // namespace

void PlayTest::TearDown() {
    // Closing comes first, so that errors logged on the way out count too.
    game.reset();
    if (!errorsExpected) {
        EXPECT_THAT(env.log.errors(), testing::IsEmpty());
    }
}

void PlayTest::launch() {
    // The old game has to be gone before the new one is made.
    game.reset();
    // As in a new process.
    g_selectedPage = BottomPage::Main;
    g_selectedItemPage = g_selectedAdventurePage = g_selectedShopPage = 0;
    game = std::make_unique<GameDriver>(env.clock, GameDriver::Setup{env.storage.path(), HORDE_BUILD_DIR, windowSize});
    hxSave::getInstance()->setLanguage(language);
    game->step();
}

void PlayTest::startPlaying(const Preparation& prepare) {
    launch();
    ASSERT_TRUE(game->runUntil([] { return !progress().userId.empty(); }, kLongestLoadingSeconds));
    progress().tutorial |= kAllTutorials;
    // Runs after the tutorials are marked as done, so a test can bring one back.
    if (prepare) prepare(progress());
    waitForStage();
}

void PlayTest::waitForStage() {
    ASSERT_TRUE(game->runUntil([this] { return game->state() != "st_loading" && stage(); }, kLongestLoadingSeconds));
}

void PlayTest::comeBackAfter(long long seconds) {
    // The game closes at the old time; only then does the clock move, so the next launch sees the
    // gap.
    game->close();
    env.clock.advanceMs(seconds * 1000);
    launch();
}

void PlayTest::press(int id, platform::Node* root) {
    const platform::MenuItem* button = GameDriver::findButton(id, root);
    ASSERT_TRUE(button) << "no button " << id;
    game->tap(*button);
}

void PlayTest::openPage(BottomPage page) {
    // The buttons are of equal width and fill the foot of the screen.
    game->tap({windowSize.width * (static_cast<float>(page) + 0.5f) / kBottomPageCount, g_bottomMenuHeight / 2});
    game->step(2);
}

bool PlayTest::dismissBubble() {
    const platform::Weak<hxLayerZombieMessage> bubble = GameDriver::find<hxLayerZombieMessage>();
    if (!bubble) return false;
    game->run(0.4f);  // A bubble takes no OK in its first third of a second.
    // The bubble may have gone by itself in the meantime; the weak pointer is then empty.
    if (bubble) press(hxLayerZombieMessage::kOkButtonId, bubble.get());
    return true;
}

void PlayTest::screenshot(const std::string& name) {
    if (const char* folder = std::getenv("HORDE_SCREENSHOTS")) {
        EXPECT_TRUE(game->saveScreenshot(std::filesystem::path(folder) / (name + ".png")));
    } else {
        // Without a folder the frame is still drawn, so the drawing code runs either way.
        game->draw();
    }
    keepLibrariesLoaded();
}

hxGameProgressData& PlayTest::progress() {
    return hxSave::getInstance()->getGameProgressDataRef();
}

hxStageProgress* PlayTest::stage() {
    const hxGameMap* map = hxGame::getInstance()->getCurrentGameMap();
    return map ? map->getCurrentStageProgress() : nullptr;
}
