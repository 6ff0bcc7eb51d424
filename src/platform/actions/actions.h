#pragma once

// The ready-made actions, all autoreleased:
//     node->runAction(act::sequence({act::delay(1), act::fadeOut(0.5f), act::removeSelf()}));

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/actions/action.h"
#include "platform/base/geometry.h"

namespace platform::act {

Action* delay(float seconds);
Action* call(std::function<void()> callback);
Action* removeSelf();

Action* moveTo(float seconds, Vec2 position);
Action* moveBy(float seconds, Vec2 offset);
/// Turns the shorter way round.
Action* rotateTo(float seconds, float degrees);
Action* rotateBy(float seconds, float degrees);
Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float scaleX, float scaleY);
Action* fadeTo(float seconds, std::uint8_t opacity);
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);

/// One after the other; null entries are left out.
Action* sequence(const std::vector<Action*>& actions);
/// All at once, for as long as the longest takes.
Action* together(const std::vector<Action*>& actions);
Action* repeat(Action* action, int times);
/// Steps the action exactly once a frame and starts it over whenever it is done. It cannot be part of another action.
Action* repeatForever(Action* action);

/// Runs the action at progress^rate, and at progress^(1 / rate).
Action* easeIn(Action* action, float rate);
Action* easeOut(Action* action, float rate);

}  // namespace platform::act
