/*
 * Moves its owner up and down at a steady speed between random heights around a stored home point.
 * A state is entered through setState, which draws either a rest or a target and a velocity;
 * update plays it out and then picks one of two successors at even odds. init has to run before
 * the first rest ends, because the targets are measured from home.
 */
#include "battle/map/ornaments/ornament_action_ballon.h"

#include "battle/unit/default_object.h"
#include "engine/lib.h"

namespace {

// Tenths, because the draw gives whole numbers: 30 becomes a rest of 3.0 in the unit of dt.
constexpr int kMinWaitTenths = 30;
constexpr int kMaxWaitTenths = 50;
constexpr int kMinSwing = 6;
constexpr int kMaxSwing = 10;
constexpr int kMinSpeed = 5;
constexpr int kMaxSpeed = 8;
constexpr int kEvenChance = 50;

}  // namespace

hxOrnamentActionBallon::hxOrnamentActionBallon(std::string name, int updateOrder)
    : hxObjectComponent(std::move(name), updateOrder) {
    // Starting with a rest is possible before init, as only the moving states read m_home.
    setState(State::Wait);
}

void hxOrnamentActionBallon::init() {
    m_home = getParents()->getPos();
}

void hxOrnamentActionBallon::setState(State state) {
    m_state = state;
    if (state == State::Wait) {
        m_waitTime = static_cast<float>(hxLib::nextRandom(kMinWaitTenths, kMaxWaitTenths)) * 0.1f;
        return;
    }
    // One sign serves both target and velocity. Up with a swing of 8 and a speed of 5 takes 1.6
    // seconds from home.
    const int direction = state == State::Up ? 1 : -1;
    m_targetY = m_home.y + static_cast<float>(direction * hxLib::nextRandom(kMinSwing, kMaxSwing));
    m_velocityY = static_cast<float>(direction * hxLib::nextRandom(kMinSpeed, kMaxSpeed));
}

void hxOrnamentActionBallon::setEitherState(State first, State second) {
    setState(hxLib::isMatchProbability(kEvenChance) ? first : second);
}

void hxOrnamentActionBallon::update(float dt) {
    auto* owner = static_cast<hxDefaultObject*>(getParents());
    // While the owner may not act, rests stand still as well as movement.
    if (!owner->isCanAction()) return;

    if (m_state == State::Wait) {
        m_waitTime -= dt;
        if (m_waitTime <= 0) setEitherState(State::Up, State::Down);
        return;
    }
    const CVector2<float> pos = owner->getPos() + CVector2<float>{0, m_velocityY * dt};
    owner->setPos(pos);
    // A rest is spent where the swing ended, not at home. If Up is then drawn again near the top,
    // its target may already be passed, and it ends after a single step.
    if (m_state == State::Up && pos.y >= m_targetY) {
        setEitherState(State::Wait, State::Down);
    } else if (m_state == State::Down && pos.y <= m_targetY) {
        setEitherState(State::Wait, State::Up);
    }
}
