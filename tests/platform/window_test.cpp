/*
 * Checks how raw SDL events become the game's own window events and text input. Each test queues
 * made-up events with send, which then polls the window until it has nothing more to report and
 * returns what was heard. The window remembers state between events, such as a held button or a
 * hidden window, so the order within a list matters.
 */
#include <SDL_events.h>

#include "platform/text/text_field.h"
#include "support/scene_test.h"
#include "support/screen.h"

using namespace platform;
using Type = WindowEvent::Type;

namespace {

class WindowEvents : public SceneTest {
protected:
    // Drains the events that opening the window caused, so that they do not mix with a test's own.
    WindowEvents() { send({}); }

    std::vector<WindowEvent> send(std::vector<SDL_Event> events) {
        for (SDL_Event& event : events) {
            SDL_PushEvent(&event);
        }
        std::vector<WindowEvent> heard;
        while (const auto event = m_screen.window().pollEvent()) {
            heard.push_back(*event);
        }
        return heard;
    }

    static std::vector<Type> typesOf(const std::vector<WindowEvent>& events) {
        std::vector<Type> types;
        std::ranges::transform(events, std::back_inserter(types), &WindowEvent::type);
        return types;
    }

    // Serves motion events as well: SDL keeps x and y at the same place in both structs, and the
    // left button's number overlaps the motion's state as the mask for a held left button.
    static SDL_Event mouse(SDL_EventType type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{type};
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        return event;
    }

    static SDL_Event key(SDL_EventType type, SDL_Keycode code) {
        SDL_Event event{type};
        event.key.keysym.sym = code;
        return event;
    }

    static SDL_Event change(SDL_WindowEventID what) {
        SDL_Event event{SDL_WINDOWEVENT};
        event.window.event = what;
        return event;
    }

    Screen m_screen;
};

TEST_F(WindowEvents, TheLeftButtonIsAFingerWithYUp) {
    // Motion without a held button and the right button are silent. Losing the focus cancels the
    // touch, so the release after it reports nothing.
    const auto heard = send({mouse(SDL_MOUSEMOTION, 1, 1), mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT),
                             mouse(SDL_MOUSEBUTTONDOWN, 160, 240), mouse(SDL_MOUSEMOTION, 320, 480),
                             mouse(SDL_MOUSEBUTTONUP, 320, 480), mouse(SDL_MOUSEBUTTONDOWN, 1, 1),
                             change(SDL_WINDOWEVENT_FOCUS_LOST), mouse(SDL_MOUSEBUTTONUP, 1, 1)});
    ASSERT_EQ(typesOf(heard), (std::vector{Type::TouchBegan, Type::TouchMoved, Type::TouchEnded, Type::TouchBegan,
                                           Type::TouchCancelled}));
    // SDL counts y from the top: 960 - 240 = 720.
    EXPECT_EQ(heard[0].position, (Vec2{160, 720}));
    EXPECT_EQ(heard[1].position, (Vec2{320, 480}));
}

TEST_F(WindowEvents, HidingAndShowingAlternateAndAHeldKeyCountsOnce) {
    // Only a change of state is reported, so the first SHOWN, the HIDDEN after MINIMIZED and the
    // RESTORED after SHOWN are silent. A key is reported on its release, not on either press.
    const auto heard =
        send({change(SDL_WINDOWEVENT_SHOWN), change(SDL_WINDOWEVENT_MINIMIZED), change(SDL_WINDOWEVENT_HIDDEN),
              change(SDL_WINDOWEVENT_SHOWN), change(SDL_WINDOWEVENT_RESTORED), key(SDL_KEYDOWN, SDLK_ESCAPE),
              key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYUP, SDLK_ESCAPE)});
    EXPECT_EQ(typesOf(heard), (std::vector{Type::Hidden, Type::Shown, Type::KeyReleased}));
}

TEST_F(WindowEvents, TypingReachesOnlyAnAttachedField) {
    SDL_Event typed{SDL_TEXTINPUT};
    // The literal's closing zero is copied too, which ends the text for SDL.
    std::ranges::copy("ab좀", typed.text.text);
    auto* field = add<TextField>(scene(), "", "", 20);
    send({typed});
    EXPECT_EQ(field->getText(), "");

    field->attach();
    send({});
    // Backspace takes the last character, Return detaches the field, and the second text therefore
    // goes nowhere.
    send({typed, key(SDL_KEYDOWN, SDLK_BACKSPACE), key(SDL_KEYDOWN, SDLK_RETURN), typed});
    EXPECT_EQ(field->getText(), "ab");
    EXPECT_FALSE(field->isAttached());
}

}  // namespace
