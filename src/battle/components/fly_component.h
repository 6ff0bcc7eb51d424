// Throws a unit through the air. Nothing can hurt it up there; the hit that threw it lands when it does.
#pragma once

#include "battle/components/unit_component.h"
#include "battle/skills/damage_data.h"

class hxFlyComponent : public UnitComponent {
public:
    static constexpr char kName[] = "fly_away";

    hxFlyComponent() : UnitComponent(kName, kMovementOrder) {}

    void init(const CVector2<float>& direction, float speed, float gravity, const hxDamageData& hit);
    void update(float dt) override { updateFly(dt); }

private:
    void updateFly(float dt);
    void land();

    CVector2<float> m_velocity;
    float m_gravity = 0.0f;
    hxDamageData m_hit;
};
