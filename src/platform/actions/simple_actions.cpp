// The actions that change a node or call back.

#include <cmath>

#include "platform/actions/actions.h"
#include "platform/scene/node.h"

namespace platform::act {
namespace {

constexpr float kFullTurn = 360;

/// Lets the time pass and then, if there is one, calls a function with the target.
class Wait : public Action {
public:
    Wait(float seconds, std::function<void(Node&)> then) : Action(seconds), m_then(std::move(then)) {}

    void update(float progress) override {
        // Only the final update calls the function. A timeline marks the cue as finished with that
        // update, so within one the call comes once a round.
        if (progress >= 1 && m_then) m_then(*getTarget());
    }
    Action* clone() const override { return construct<Wait>(getDuration(), m_then); }

private:
    std::function<void(Node&)> m_then;
};

struct Position {
    using Value = Vec2;
    static Vec2 get(const Node& node) { return node.getPosition(); }
    static void set(Node& node, Vec2 value) { node.setPosition(value); }
    static Vec2 way(Vec2 from, Vec2 to) { return to - from; }
};

struct Rotation {
    using Value = float;
    static float get(const Node& node) { return node.getRotation(); }
    static void set(Node& node, float value) { node.setRotation(value); }
    // The remainder lies between -180 and 180: from 350 to 10 degrees the way is 20, not -340.
    static float way(float from, float to) { return std::remainder(to - from, kFullTurn); }
};

struct Scale {
    using Value = Vec2;
    static Vec2 get(const Node& node) { return {node.getScaleX(), node.getScaleY()}; }
    static void set(Node& node, Vec2 value) {
        node.setScaleX(value.x);
        node.setScaleY(value.y);
    }
    static Vec2 way(Vec2 from, Vec2 to) { return to - from; }
};

// Worked out as a float, because the way from 255 down to 0 is negative and small steps need their
// fractions.
struct Opacity {
    using Value = float;
    static float get(const Node& node) { return node.getOpacity(); }
    // Drops the fraction. `ChangeTo` stays between the start and the goal, so the value fits into
    // the byte.
    static void set(Node& node, float value) { node.setOpacity(static_cast<std::uint8_t>(value)); }
    static float way(float from, float to) { return to - from; }
};

/// Takes a property from where it stands at the start to a goal.
template <class Property>
class ChangeTo : public Action {
public:
    using Value = typename Property::Value;

    ChangeTo(float seconds, Value goal) : Action(seconds), m_goal(goal) {}

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        // Read at the start and not when the action is made, so that in a sequence it carries on
        // from where the previous action left the node.
        m_start = Property::get(*target);
    }
    void update(float progress) override {
        // The last update sets the goal itself, free of rounding. That also brings a turn from 350
        // to 10 degrees, which has been heading for 370, back to 10. Since each value is reckoned
        // from the start, changes that others make to the property in between are overwritten.
        Property::set(*getTarget(), progress >= 1 ? m_goal : m_start + Property::way(m_start, m_goal) * progress);
    }
    Action* clone() const override { return construct<ChangeTo>(getDuration(), m_goal); }

private:
    Value m_goal;
    // Meaningful only after `startWithTarget`; a clone does not take it over.
    Value m_start{};
};

/// Adds an amount to a property bit by bit, so that it combines with whatever else changes that property.
template <class Property>
class ChangeBy : public Action {
public:
    using Value = typename Property::Value;

    ChangeBy(float seconds, Value amount) : Action(seconds), m_amount(amount) {}

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        // Forgets the last round's share, so that a repeated action adds its full amount again.
        m_added = {};
    }
    void update(float progress) override {
        const Value due = m_amount * progress;
        // Adds only what has become due since the last update. For an amount of 10, progress 0.25
        // adds 2.5, and progress 0.75 then adds 7.5 - 2.5 = 5. The exchange notes the new total
        // while giving back the old one.
        Property::set(*getTarget(), Property::get(*getTarget()) + (due - std::exchange(m_added, due)));
    }
    Action* clone() const override { return construct<ChangeBy>(getDuration(), m_amount); }
    // Adding the negative amount takes back just this action's share and leaves other changes to
    // the property in place.
    Action* reverse() const override { return construct<ChangeBy>(getDuration(), -m_amount); }

private:
    Value m_amount;
    Value m_added{};
};

}  // namespace

Action* delay(float seconds) {
    return construct<Wait>(seconds, nullptr);
}

Action* call(std::function<void()> callback) {
    // An action of no length still gets one update, with progress 1. The callback therefore runs
    // when its turn comes, not when the action is made or started.
    return construct<Wait>(0.0f, [callback = std::move(callback)](Node&) {
        if (callback) callback();
    });
}

Action* removeSelf() {
    // The node is the target at that moment, so the action need not know it beforehand.
    return construct<Wait>(0.0f, [](Node& target) { target.removeFromParent(); });
}

Action* moveTo(float seconds, Vec2 position) {
    return construct<ChangeTo<Position>>(seconds, position);
}

Action* moveBy(float seconds, Vec2 offset) {
    return construct<ChangeBy<Position>>(seconds, offset);
}

Action* rotateTo(float seconds, float degrees) {
    return construct<ChangeTo<Rotation>>(seconds, degrees);
}

Action* rotateBy(float seconds, float degrees) {
    return construct<ChangeBy<Rotation>>(seconds, degrees);
}

Action* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action* scaleTo(float seconds, float scaleX, float scaleY) {
    return construct<ChangeTo<Scale>>(seconds, Vec2{scaleX, scaleY});
}

Action* fadeTo(float seconds, std::uint8_t opacity) {
    return construct<ChangeTo<Opacity>>(seconds, opacity);
}

Action* fadeIn(float seconds) {
    // Begins at the opacity that the node has, so a node that is to appear from nothing must be at
    // 0 beforehand.
    return fadeTo(seconds, 255);
}

Action* fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

}  // namespace platform::act
