// Bounces a pickup on the height it was dropped from, lower each time, and then leaves it.
#pragma once

#include "engine/geometry.h"
#include "engine/object_component.h"

class hxDropItemJumpComponent : public hxObjectComponent {
public:
    using hxObjectComponent::hxObjectComponent;

    virtual void firstInit() {}
    void update(float dt) override;

    void setSpawnPos(const CVector2<float>& pos) { m_spawnPos = pos; }
    void setFirstSpeed(const CVector2<float>& velocity) { m_firstVelocity = velocity; }
    void setSpeed(const CVector2<float>& velocity) { m_velocity = velocity; }
    void setJumpCount(int count) { m_bounceCount = count; }

private:
    CVector2<float> m_spawnPos;
    CVector2<float> m_firstVelocity;
    CVector2<float> m_velocity;
    int m_bounces = 0;
    int m_bounceCount = 3;
};
