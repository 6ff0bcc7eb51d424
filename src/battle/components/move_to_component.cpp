/*
 * Steps an object straight toward a point and raises the speed after each step. Inside the arrival
 * radius it stops stepping, and the speed stops growing.
 */
#include "battle/components/move_to_component.h"

#include "battle/skills/combat_math.h"
#include "engine/object.h"

namespace {

constexpr float kArrivalRadius = 20.0f;

}  // namespace

void hxMoveToComponent::init(const CVector2<float>& target, float speed, float acceleration, bool removeOnArrival) {
    m_target = target;
    m_speed = speed;
    m_acceleration = acceleration;
    m_removeOnArrival = removeOnArrival;
}

void hxMoveToComponent::moveToTarget(float dt) {
    hxObject& object = *getParents();
    const CVector2<float> way = m_target - object.getPos();
    if (way.length() <= kArrivalRadius) {
        // Takes away the whole object, not just this component, so nothing may use it afterwards.
        if (m_removeOnArrival) removeParents();
        return;
    }
    object.setPos(object.getPos() + unitVector(way) * m_speed * dt);
    m_speed += m_acceleration * dt;
}
