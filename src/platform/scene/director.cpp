/*
 * Drives the frame: `stepFrame` runs queued work, changes scenes and advances time, and
 * `drawFrame` shows the result. `replaceScene` merely records a request, which `swapScenes`
 * carries out at two fixed points of the step, so the running scene is not replaced in the middle
 * of its own update. During a fade the old scene, already stopped, is kept for its picture until
 * half the time has passed.
 */
#include "platform/scene/director.h"

#include <cmath>

#include "platform/base/main_queue.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

constexpr float kFrameRateSmoothing = 0.1f;

}  // namespace

Director& Director::get() {
    // Never destroyed: nodes that other statics hold still report to the scheduler as the process ends.
    static Director& director = *new Director;
    return director;
}

// A second request before the swap replaces the first, and a null scene withdraws it.
void Director::replaceScene(Scene* scene, float fadeSeconds) {
    m_nextScene = scene;
    m_nextFadeSeconds = fadeSeconds;
}

void Director::swapScenes() {
    if (!m_nextScene) return;
    // Taken out first, so that a callback below may request yet another scene.
    const Retained<Scene> next = std::move(m_nextScene);
    m_fadeSeconds = m_nextFadeSeconds;
    m_fadeElapsed = 0;

    m_input.cancelTouches();
    if (m_scene) {
        m_scene->setRunning(false);
        m_scene->cleanUp();
    }
    // With no fade time this is null, and the old scene is let go in the next line.
    m_fadingScene = isFading() ? m_scene : nullptr;
    m_scene = next;
    m_scene->setRunning(true);
}

void Director::advanceFade(float dt) {
    if (!isFading()) return;
    m_fadeElapsed += dt;
    if (m_fadeElapsed >= m_fadeSeconds / 2) m_fadingScene.reset();
}

void Director::stepFrame(float dt) {
    // Each frame moves the average a tenth of the way: from 1/60 s, one frame of 1/30 s lowers the
    // rate shown from 60 to about 54.5.
    if (dt > 0) m_averageDt = std::lerp(m_averageDt, dt, kFrameRateSmoothing);
    MainQueue::runDue();
    swapScenes();
    m_scheduler.update(dt);
    advanceFade(dt);
    // A scene requested during the update is in place before this frame is drawn, with its fade
    // still at 0.
    swapScenes();
    drainAutoreleasePool();
}

void Director::drawFrame(Renderer& renderer) {
    if (Scene* shown = m_fadingScene ? m_fadingScene.get() : m_scene.get()) shown->visit(renderer, {});
    if (isFading()) {
        // Rises from 0 to 1 at the halfway point and falls again: a quarter of the way through it
        // is 0.5, an alpha of 127.
        const float darkness = 1 - std::abs(2 * m_fadeElapsed / m_fadeSeconds - 1);
        renderer.fillRect({0, 0, m_windowSize.width, m_windowSize.height},
                          withAlpha(kBlack, static_cast<std::uint8_t>(255 * darkness)));
    }
}

void Director::reset() {
    m_input.cancelTouches();
    if (m_scene) m_scene->setRunning(false);
    // A dying scene may still ask for another.
    while (m_scene || m_nextScene || m_fadingScene) {
        m_fadingScene.reset();
        m_scene.reset();
        m_nextScene.reset();
        drainAutoreleasePool();
    }
    // Cleared after the scenes, whose destructors may still queue work.
    MainQueue::clear();
    drainAutoreleasePool();

    m_scheduler.setTimeScale(1);
    m_fadeSeconds = m_fadeElapsed = 0;
    m_frameInterval = m_averageDt = kDefaultFrameInterval;
    m_displayStats = m_endRequested = false;
    m_animating = true;
}

}  // namespace platform
