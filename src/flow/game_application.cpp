/*
 * Builds the engine and then the game, hands over to the loading state, and reacts when the player
 * leaves and returns. The two halves of an absence share g_pauseTime: onBackground() stamps it and
 * onForeground() measures from it to choose between carrying on and restarting.
 */
#include "flow/game_application.h"

#include "engine/engine_root.h"
#include "engine/lib.h"
#include "engine/logger.h"
#include "engine/settings.h"
#include "flow/game.h"
#include "flow/pause_state.h"
#include "flow/restart.h"
#include "flow/states/state_loading.h"
#include "flow/states/state_switch.h"
#include "online/analytics.h"
#include "platform/audio/audio.h"
#include "platform/scene/director.h"
#include "progress/save.h"

using namespace platform;

namespace {

constexpr float kFrameInterval = 1.0f / 30;
constexpr float kAnalyticsDispatchSeconds = 120;

// The level is opened just for this one line and then narrowed to errors.
void announceBuild() {
    hxLogger::getInstance()->setLogLevel(LogLevel::All);
    hxLogger::log(LogLevel::Trace, "_Distribution");
    hxLogger::getInstance()->setLogLevel(LogLevel::Error);
}

void startAnalytics() {
    initAnalytics(settings().analyticsTrackingId, kAnalyticsDispatchSeconds);
    setUseAnalytics(true);
    analyticsSetTag("");
}

bool hasBeenAwayTooLong() {
    const float awaySeconds = static_cast<float>(hxLib::getTimeMilliSec() - g_pauseTime) * 0.001f;
    hxGame::showDebugToast("%f", awaySeconds);
    // The limit lies one second above MIN_PASS_CHECK_SECONDS, so an absence of exactly that length
    // does not restart the game.
    return awaySeconds >= static_cast<float>(MIN_PASS_CHECK_SECONDS + 1);
}

}  // namespace

hxGameApplication::hxGameApplication() = default;

hxGameApplication::~hxGameApplication() {
    Director::get().reset();
}

bool hxGameApplication::onLaunched() {
    m_engineRoot = std::make_unique<hxEngineRoot>();
    Director::get().setFrameInterval(kFrameInterval);
    // Made after the engine and declared after it, so the game is also destroyed before the
    // engine.
    m_game = std::make_unique<hxGame>();
    announceBuild();
    startAnalytics();
    switchState<hxStateLoading>();
    return true;
}

void hxGameApplication::onBackground() {
    Director::get().stopAnimation();
    Audio::instance().pauseMusic();
    g_pauseTime = hxLib::getTimeMilliSec();
    m_game->saveBeforeLeaving();
}

void hxGameApplication::onForeground() {
    // The periodic save counts from the return, and a save reserved before leaving is dropped: one that was allowed
    // has been made on the way out.
    hxSave::getInstance()->resetLastSaveGameMs();
    hxSave::getInstance()->resetReserveSaveGameTime();
    Director::get().startAnimation();
    if (hxSave::getInstance()->isUseBgm()) Audio::instance().resumeMusic();

    // Read and cleared in one step, so the flag excuses a single return only.
    const bool wasOnOutsideScreen = std::exchange(g_isIgnorePassCheckTime, false);
    if (!wasOnOutsideScreen && hasBeenAwayTooLong()) {
        restartGame();
    } else {
        g_pauseTime = hxLib::getTimeMilliSec();
    }
}
