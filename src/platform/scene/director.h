#pragma once

#include "platform/base/geometry.h"
#include "platform/base/ref.h"
#include "platform/input/input.h"
#include "platform/scene/scheduler.h"

namespace platform {

class Renderer;
class Scene;

/// Runs one scene at a time, a frame at a time. Stepping a frame and drawing it are separate, and only drawing needs
/// GL.
class Director {
public:
    static Director& get();

    Scheduler& scheduler() { return m_scheduler; }
    Input& input() { return m_input; }

    void setWindowSize(Size size) { m_windowSize = size; }
    Size getWindowSize() const { return m_windowSize; }

    /// Runs the scene from before the next update on; also starts the first scene. With a duration, the picture of the
    /// old scene fades to black and the new one out of it, and no input is taken meanwhile.
    void replaceScene(Scene* scene, float fadeSeconds = 0);
    Scene* getRunningScene() const { return m_scene.get(); }
    bool isFading() const { return m_fadeElapsed < m_fadeSeconds; }

    /// One frame: queued work, actions, updates, a pending change of scene, and the autorelease pool.
    void stepFrame(float dt);
    /// Submits the scene; the caller begins and ends the renderer's frame, and may draw above it.
    void drawFrame(Renderer& renderer);

    void setFrameInterval(float seconds) { m_frameInterval = seconds; }
    float getFrameInterval() const { return m_frameInterval; }
    float getFrameRate() const { return 1 / m_averageDt; }
    void setDisplayStats(bool display) { m_displayStats = display; }
    bool isDisplayStats() const { return m_displayStats; }

    /// While stopped, the host neither steps nor draws.
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }

    /// Asks the host to end the application once this frame is over.
    void end() { m_endRequested = true; }
    bool isEndRequested() const { return m_endRequested; }

    /// Destroys the scenes, drops queued work, and returns to the state before the first scene.
    void reset();

private:
    static constexpr float kDefaultFrameInterval = 1.0f / 60;

    Director() = default;

    void swapScenes();
    void advanceFade(float dt);

    Scheduler m_scheduler;
    Input m_input;
    Size m_windowSize{640, 960};

    Retained<Scene> m_scene;
    Retained<Scene> m_nextScene;
    Retained<Scene> m_fadingScene;
    float m_nextFadeSeconds = 0;
    float m_fadeSeconds = 0;
    float m_fadeElapsed = 0;

    float m_frameInterval = kDefaultFrameInterval;
    float m_averageDt = kDefaultFrameInterval;
    bool m_displayStats = false;
    bool m_animating = true;
    bool m_endRequested = false;
};

}  // namespace platform
