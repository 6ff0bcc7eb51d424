/*
 * Moves the target by the current velocity on each update and then changes that velocity by
 * gravity.
 */
#include "engine/sprites/gravity_move.h"

#include "platform/scene/node.h"

hxGravityMove* hxGravityMove::create(float duration, const CVector2<float>& velocity, float gravity) {
    auto* action = platform::construct<hxGravityMove>();
    action->initWithDuration(duration, velocity, gravity);
    return action;
}

bool hxGravityMove::initWithDuration(float duration, const CVector2<float>& velocity, float gravity) {
    setDuration(duration);
    m_velocity = velocity;
    m_gravity = gravity;
    return true;
}

void hxGravityMove::update(float progress) {
    platform::Node* target = getTarget();
    if (!target) return;

    // The move uses the velocity from before this update: with y = 100, gravity -50 and progress
    // 0.1, the target moves 10 and y becomes 95.
    target->setPosition(target->getPosition() + m_velocity * progress);
    m_velocity.y += m_gravity * progress;
}
