// Draws an object toward a point, faster and faster.
#pragma once

#include "engine/geometry.h"
#include "engine/object_component.h"

class hxMoveToComponent : public hxObjectComponent {
public:
    using hxObjectComponent::hxObjectComponent;

    // Until this is called the speed is zero and the object stays put.
    void init(const CVector2<float>& target, float speed, float acceleration, bool removeOnArrival);
    void update(float dt) override { moveToTarget(dt); }

private:
    void moveToTarget(float dt);

    CVector2<float> m_target;
    // The current speed, not the first one: it changes with each step.
    float m_speed = 0.0f;
    float m_acceleration = 0.0f;
    bool m_removeOnArrival = false;
};
