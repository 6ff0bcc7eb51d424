/*
 * Opens an SDL window with an OpenGL ES 2 context and turns SDL's events into the game's own.
 * Opening goes through hints, video subsystem, attributes, window and context in that order, and a
 * failure gives back what was acquired up to then. While polling, an event first goes to the
 * attached text field and is then translated as well, so one key can serve both. Mouse and finger
 * positions become fractions of the window, and these pass through the viewport into world units
 * counted from the bottom left.
 */
#include "platform/app/window.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "platform/render/gpu_object.h"
#include "platform/render/sdl_surface.h"
#include "platform/text/text_field.h"

namespace platform {
namespace {

using Type = WindowEvent::Type;

/// Leaves room for the title bar, which the desktop's usable area does not allow for.
constexpr float kDesktopShare = 0.94f;

void configureSdl() {
    // Fingers and the mouse are both handled here, so neither is to be imitated with the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that gives the window the focus also counts as a touch.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // An idle game sits beside other work and must leave the desktop as it is.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
}

/// With no display to be had, SDL quietly falls back on a driver that shows nothing.
bool isInvisibleByAccident() {
    // The driver is known only once the video subsystem has started, so this cannot be asked
    // earlier.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    // Someone who names such a driver in SDL_VIDEODRIVER wants to run without a display, and gets
    // it.
    return (driver == "offscreen" || driver == "dummy") && !(wanted && driver == wanted);
}

// SDL applies these attributes when it creates the window and the context, so they must be set
// before both.
void requestContext(const ContextAttributes& surface) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, surface.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, surface.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, surface.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, surface.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, surface.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, surface.stencil);
}

SDL_Point chooseSize(const Window::Options& options) {
    SDL_Rect desktop;
    if (!options.fitToDesktop || SDL_GetDisplayUsableBounds(0, &desktop) != 0) return {options.width, options.height};
    // Whole steps of the reduced ratio keep the proportions exact.
    const int steps = std::gcd(options.width, options.height);
    // 1280 by 720 has the common divisor 80, which makes a step of 16 by 9.
    const SDL_Point step{options.width / steps, options.height / steps};
    const int room = static_cast<int>(static_cast<float>(desktop.h) * kDesktopShare);
    // On a usable desktop of 1920 by 1040 the height leaves room for 977. Steps of 16 by 9 then
    // fit min(120, 108) = 108 times, for a window of 1728 by 972. The requested size thus only
    // sets the proportions, and the window may grow beyond it. At least one step remains, however
    // small the desktop.
    const int fitting = std::max(std::min(desktop.w / step.x, room / step.y), 1);
    return {step.x * fitting, step.y * fitting};
}

void syncTextEntry() {
    const bool wanted = TextField::getAttached() != nullptr;
    // SDL's own state is compared, so that text input is switched only when a field has been
    // attached or detached since.
    if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (wanted) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void pasteInto(TextField& field) {
    // SDL hands over a copy that has to be released with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    if (!text) return;
    // A line break in the clipboard is not a press of Enter.
    const std::string_view pasted = text.get();
    // Without a line break the search gives npos, and the whole text is taken.
    field.insertText(pasted.substr(0, pasted.find_first_of("\r\n")));
}

void forwardTyping(const SDL_Event& event, TextField& field) {
    if (event.type == SDL_TEXTINPUT) {
        field.insertText(event.text.text);
    } else if (event.type == SDL_TEXTEDITING) {
        // Text that an input method is still composing; it replaces the previous composition and
        // is not yet part of the field.
        field.setComposition(event.edit.text);
    } else if (event.type == SDL_KEYDOWN && field.getComposition().empty()) {
        const SDL_Keysym& key = event.key.keysym;
        if (key.sym == SDLK_BACKSPACE) field.deleteBackward();
        // A held Enter must not answer the question that its first press has raised.
        if ((key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && !event.key.repeat) field.insertText("\n");
        if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) pasteInto(field);
    }
}

// Only releases are translated, so a held key is reported once, however often its press repeats.
std::optional<WindowEvent> translateKeyRelease(SDL_Keycode key) {
    const auto released = [](WindowEvent::Key which) { return WindowEvent{.type = Type::KeyReleased, .key = which}; };
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return released(WindowEvent::Key::Back);
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return released(WindowEvent::Key::Enter);
        default: return std::nullopt;
    }
}

}  // namespace

std::unique_ptr<Window> Window::open(const Options& options, std::string& error) {
    configureSdl();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (isInvisibleByAccident()) {
        error = "there is no display (neither DISPLAY nor WAYLAND_DISPLAY leads to one)";
        // The subsystem did start, so it has to be shut down again.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    requestContext(options.surface);
    const SDL_Point size = chooseSize(options);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                          size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    // Without a window no context is attempted, which keeps the window's own error for the message
    // below.
    if (SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr) {
        // From here on the `Window` owns both handles and the video subsystem, and its destructor
        // releases them.
        return std::make_unique<Window>(window, context);
    }
    // Fetched before the clean-up, whose calls could replace SDL's error text.
    error = SDL_GetError();
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
}

// The world starts out with one unit to a pixel.
Window::Window(SDL_Window* window, void* context) : m_window(window), m_context(context), m_worldSize(getPixelSize()) {
    SDL_GL_SetSwapInterval(0);  // The main loop keeps the time.
    // Creating the context has made it current, so GPU objects can use it from here on.
    GpuObject::onContextCreated();
}

Window::~Window() {
    // GPU objects must hear of the end while the context still exists; then the context goes
    // before its window, and the window before the subsystem.
    GpuObject::onContextDestroyed();
    SDL_GL_DeleteContext(m_context);
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Rect Window::getViewport() const {
    const Size pixels = getPixelSize();
    // The smaller ratio fits the whole world in and leaves borders on the other axis. A world of
    // 960 by 640 on 1920 by 1080 pixels gets the scale 1.6875, hence a viewport of 1620 by 1080
    // with 150 pixels free on either side.
    const float scale = std::min(pixels.width / m_worldSize.width, pixels.height / m_worldSize.height);
    const float width = std::round(m_worldSize.width * scale);
    const float height = std::round(m_worldSize.height * scale);
    return {std::floor((pixels.width - width) / 2), std::floor((pixels.height - height) / 2), width, height};
}

std::optional<WindowEvent> Window::pollEvent() {
    syncTextEntry();
    // Events that mean nothing to the game are passed over, so an empty result means that the
    // queue is drained.
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Looked up for each event, since the one before may have attached or detached a field.
        // Holding it here keeps it alive while its own reaction to the typing lets go of it.
        if (const Retained<TextField> field = TextField::getAttached()) forwardTyping(event, *field);
        if (const std::optional<WindowEvent> translated = translate(event)) return translated;
    }
    return std::nullopt;
}

void Window::waitForEvent(int timeoutMilliseconds) {
    // With a null event SDL only waits and leaves what arrives in the queue, for `pollEvent` to
    // fetch.
    SDL_WaitEventTimeout(nullptr, timeoutMilliseconds);
}

void Window::present() {
    SDL_GL_SwapWindow(m_window);
}

// Call it after drawing and before `present`, because swapping leaves the contents of the back
// buffer undefined.
Image Window::readPixels() const {
    const Size pixels = getPixelSize();
    Image image(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.data());
    // OpenGL delivers the bottom row first, while an image begins with the top one.
    image.flipVertically();
    return image;
}

void Window::setIcon(const Image& icon) {
    if (const Surface surface = viewAsSurface(icon)) SDL_SetWindowIcon(m_window, surface.get());
}

void Window::setScreenSaverAllowed(bool allowed) {
    if (allowed) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

std::optional<WindowEvent> Window::translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: return translateMouse(event);
        case SDL_MOUSEWHEEL:
            return WindowEvent{.type = Type::Wheel, .position = m_pointer, .wheelSteps = event.wheel.preciseY};
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: return translateFinger(event);
        case SDL_KEYUP: return translateKeyRelease(event.key.keysym.sym);
        case SDL_WINDOWEVENT: return translateWindowChange(event);
        case SDL_QUIT: return WindowEvent{Type::CloseRequested};
        default: return std::nullopt;
    }
}

std::optional<WindowEvent> Window::translateMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        // Remembered even with no button down, because wheel and cancel events report this
        // position.
        m_pointer = pointerToWorld(event.motion.x, event.motion.y);
        if (!m_mouseDown) return std::nullopt;
        return WindowEvent{.type = Type::TouchMoved, .position = m_pointer};
    }
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // A release without a known press is ignored, such as one that comes after the loss of focus
    // has cancelled the touch.
    if (event.button.button != SDL_BUTTON_LEFT || down == m_mouseDown) return std::nullopt;
    m_mouseDown = down;
    m_pointer = pointerToWorld(event.button.x, event.button.y);
    return WindowEvent{.type = down ? Type::TouchBegan : Type::TouchEnded, .position = m_pointer};
}

std::optional<WindowEvent> Window::translateFinger(const SDL_Event& event) {
    // A touch pad moves the pointer; only a touch screen touches the game.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;

    const std::optional<long long> finger = event.tfinger.fingerId;
    // A new finger takes the first free slot, and a known one is found by its id. Fingers beyond
    // the number of slots get none, so their moves and releases are ignored too.
    const auto slot = std::ranges::find(m_fingers, event.type == SDL_FINGERDOWN ? std::nullopt : finger);
    if (slot == m_fingers.end()) return std::nullopt;
    *slot = event.type == SDL_FINGERUP ? std::nullopt : finger;

    const Type type = event.type == SDL_FINGERDOWN ? Type::TouchBegan
                      : event.type == SDL_FINGERUP ? Type::TouchEnded
                                                   : Type::TouchMoved;
    // Fingers are numbered from 1 by slot, and the next finger to come down may reuse a number
    // that has become free.
    return WindowEvent{type, static_cast<int>(slot - m_fingers.begin()) + 1,
                       fractionToWorld(event.tfinger.x, event.tfinger.y)};
}

std::optional<WindowEvent> Window::translateWindowChange(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            // Several window events can tell of the same change; only the first is reported, so
            // that hiding and showing alternate.
            if (std::exchange(m_hidden, true)) return std::nullopt;
            return WindowEvent{Type::Hidden};
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            if (!std::exchange(m_hidden, false)) return std::nullopt;
            return WindowEvent{Type::Shown};
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The button's release will go to another window.
            if (!std::exchange(m_mouseDown, false)) return std::nullopt;
            return WindowEvent{.type = Type::TouchCancelled, .position = m_pointer};
        default: return std::nullopt;
    }
}

// Counts real pixels, which on a dense display can be more than the units of the window's size.
Size Window::getPixelSize() const {
    SDL_Point size;
    SDL_GL_GetDrawableSize(m_window, &size.x, &size.y);
    return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

Vec2 Window::fractionToWorld(float fromLeft, float fromTop) const {
    const Size pixels = getPixelSize();
    const Rect viewport = getViewport();
    // Fractions count from the top but the world from the bottom, hence 1 - fromTop. In the
    // example of `getViewport`, the fractions 0.5 and 0.25 give (960 - 150) * 960 / 1620 = 480 and
    // 810 * 640 / 1080 = 480. Points on the borders come out outside the world.
    return {(fromLeft * pixels.width - viewport.x) * m_worldSize.width / viewport.width,
            ((1 - fromTop) * pixels.height - viewport.y) * m_worldSize.height / viewport.height};
}

Vec2 Window::pointerToWorld(int x, int y) const {
    SDL_Point size;
    // Mouse positions come in window units, so they are divided by the window's size and not by
    // the pixel size.
    SDL_GetWindowSize(m_window, &size.x, &size.y);
    return fractionToWorld(static_cast<float>(x) / static_cast<float>(size.x),
                           static_cast<float>(y) / static_cast<float>(size.y));
}

}  // namespace platform
