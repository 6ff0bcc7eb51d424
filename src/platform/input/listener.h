#pragma once

#include <functional>
#include <span>

#include "platform/base/geometry.h"

namespace platform {

/// A finger on the window, in world space.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 delta() const { return location - previousLocation; }
};

enum class Key { Back = 6 };

/// What a node wants to hear of input. Fill in the callbacks that are needed, with designated initialisers.
struct Listener {
    /// One touch at a time, front-most node first. Answering true claims the touch: the rest of it is then reported
    /// wherever it goes.
    std::function<bool(const Touch&)> onTouchBegan{};
    std::function<void(const Touch&)> onTouchMoved{};
    std::function<void(const Touch&)> onTouchEnded{};
    std::function<void(const Touch&)> onTouchCancelled{};
    /// Whether a claimed touch is kept from everyone behind. It is read after `onTouchBegan`.
    bool swallow = false;

    /// All the touches of an event at once, after the one-touch listeners and without those that they swallowed.
    std::function<void(std::span<const Touch>)> onTouchesBegan{};
    std::function<void(std::span<const Touch>)> onTouchesMoved{};
    std::function<void(std::span<const Touch>)> onTouchesEnded{};

    std::function<void(Key)> onKeyReleased{};
    /// The mouse wheel, in notches away from the user. Answering true keeps it from everyone behind.
    std::function<bool(Vec2 location, float notches)> onWheel{};
};

}  // namespace platform
