// An action that throws its target. Each update moves it by the velocity times the action's progress, not times
// the frame's length: the flight gathers pace, and goes farther at a higher frame rate.
#pragma once

#include "engine/geometry.h"
#include "platform/actions/action.h"

class hxGravityMove : public platform::Action {
public:
    static hxGravityMove* create(float duration, const CVector2<float>& velocity, float gravity);
    bool initWithDuration(float duration, const CVector2<float>& velocity, float gravity);

    void update(float progress) override;
    /// Both start from the velocity reached so far.
    hxGravityMove* clone() const override { return create(getDuration(), m_velocity, m_gravity); }
    hxGravityMove* reverse() const override { return create(getDuration(), -m_velocity, -m_gravity); }

private:
    CVector2<float> m_velocity;
    float m_gravity = 0.0f;
};
