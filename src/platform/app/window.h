#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/app/application.h"
#include "platform/base/geometry.h"
#include "platform/render/image.h"

struct SDL_Window;
union SDL_Event;

namespace platform {

/// Something that the player or the desktop did.
struct WindowEvent {
    enum class Type {
        TouchBegan,
        TouchMoved,
        TouchEnded,
        TouchCancelled,
        Wheel,
        KeyReleased,
        Hidden,
        Shown,
        CloseRequested,
    };
    enum class Key { Back, Enter };

    Type type;
    int touchId = 0;       ///< The mouse is 0; fingers count from 1.
    Vec2 position = {};    ///< Of a touch, or of the pointer for the wheel, in the world.
    float wheelSteps = 0;  ///< Positive away from the player.
    Key key = Key::Back;
};

/// The desktop window with its OpenGL ES 2 context; there is one at a time. The world has the size in pixels that the
/// window opened with, and is scaled to fit between black bars if the desktop resizes it all the same. It works on
/// SDL's offscreen driver too. What to do about its events is up to whoever polls them.
class Window {
public:
    struct Options {
        std::string title;
        int width = 640;  ///< In the desktop's units, which may be several pixels each.
        int height = 960;
        bool fitToDesktop = false;  ///< Opens as large as the desktop has room for, in these proportions.
        ContextAttributes surface = {};
    };

    /// Null on failure, with the reason in `error`.
    static std::unique_ptr<Window> open(const Options& options, std::string& error);

    /// Takes over a window and its current context; `open` makes them.
    Window(SDL_Window* window, void* context);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    Size getWorldSize() const { return m_worldSize; }
    /// The pixels that the world fills now, for `Renderer::setViewport`.
    Rect getViewport() const;

    /// The next event, if there is one. Typing goes straight to the attached text field instead.
    std::optional<WindowEvent> pollEvent();
    /// Sleeps until there is something to poll, or the time is up.
    void waitForEvent(int timeoutMilliseconds);

    /// Shows the frame that was drawn.
    void present();
    /// The frame that was drawn; to be called before `present`.
    Image readPixels() const;
    bool saveScreenshot(const std::string& fullPath) const { return readPixels().savePng(fullPath); }

    void setIcon(const Image& icon);
    void setScreenSaverAllowed(bool allowed);

private:
    static constexpr int kMaxFingers = 10;

    std::optional<WindowEvent> translate(const SDL_Event& event);
    std::optional<WindowEvent> translateMouse(const SDL_Event& event);
    std::optional<WindowEvent> translateFinger(const SDL_Event& event);
    std::optional<WindowEvent> translateWindowChange(const SDL_Event& event);
    Size getPixelSize() const;
    Vec2 fractionToWorld(float fromLeft, float fromTop) const;
    Vec2 pointerToWorld(int x, int y) const;

    SDL_Window* m_window;
    void* m_context;
    Size m_worldSize;
    bool m_mouseDown = false;
    Vec2 m_pointer;
    bool m_hidden = false;
    std::array<std::optional<long long>, kMaxFingers> m_fingers;
};

}  // namespace platform
