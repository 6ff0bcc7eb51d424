/*
 * Drops its owner under gravity and throws it up again whenever it sinks below the spawn height.
 * The landing after the last allowed bounce removes the component instead, without moving the
 * owner.
 */
#include "battle/components/drop_item_jump_component.h"

#include "engine/object.h"

namespace {

constexpr float kGravity = -800.0f;
constexpr double kBounceDamping = 0.8;

float getDampingAfter(int bounces) {
    double damping = 1.0;
    for (int i = 0; i < bounces; ++i) {
        damping *= kBounceDamping;
    }
    return static_cast<float>(damping);
}

}  // namespace

void hxDropItemJumpComponent::update(float dt) {
    m_velocity.y += kGravity * dt;
    CVector2<float> pos = getParents()->getPos() + m_velocity * dt;
    if (pos.y < m_spawnPos.y) {
        pos.y = m_spawnPos.y;
        // Damped from the first speed, not the landing speed, so frame length does not alter it:
        // 300 gives 240, then 192.
        m_velocity.y = m_firstVelocity.y * getDampingAfter(++m_bounces);
    }

    if (m_bounces > m_bounceCount) {
        removeMeFromParents();
    } else {
        getParents()->setPos(pos);
    }
}
