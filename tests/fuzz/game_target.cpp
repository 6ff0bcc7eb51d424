/*
 * Keeps one game alive over many inputs and puts the rich record back after each, so that inputs
 * start alike without a launch every time.
 */
#include "fuzz/game_target.h"

#include <filesystem>

#include "battle/stage/stage_progress.h"
#include "progress/save.h"
#include "support/rich_player.h"

namespace {

// Boxes, popups and units pile up from one input to the next.
constexpr int kRunsPerLaunch = 2000;

}  // namespace

void GameTarget::launch() {
    // The old game has to be gone before its storage is deleted and before the next game is made.
    game.reset();
    std::filesystem::remove_all(env.storage.path());
    game = std::make_unique<GameDriver>(env.clock, GameDriver::Setup{env.storage.path(), env.package.path()});
    game->runUntil([] { return !progress().userId.empty(); }, kLongestLoadingSeconds);
    makeRich(progress());
    m_richRecord = progress();
    if (!game->runUntil(hxStageProgress::getCurrent, kLongestLoadingSeconds)) std::abort();
}

void GameTarget::run(const std::string& input) {
    play(input);
    progress() = m_richRecord;
    // The count comes first, so it goes up on each run whatever the other checks say. An ended
    // game is caught before its state is asked for.
    if (++m_runs % kRunsPerLaunch == 0 || game->hasEnded() || game->state() != "st_game" ||
        !game->runUntil(hxStageProgress::getCurrent, kLongestLoadingSeconds))
        launch();
}

hxGameProgressData& GameTarget::progress() {
    return hxSave::getInstance()->getGameProgressDataRef();
}
