// Carries a unit along its move direction at its move speed, from its creation until it is told to stop.
#pragma once

#include "battle/components/unit_component.h"

class hxMoveComponent : public UnitComponent {
public:
    static constexpr char kName[] = "move";

    hxMoveComponent() : UnitComponent(kName, kMovementOrder) {}

    void firstInit() {}
    void update(float dt) override;

    void move() { m_moving = true; }
    void stop() { m_moving = false; }
    bool isMoving() const { return m_moving; }
    float getSpeed() const { return getUnit().getMoveSpeed(); }
    // Whether the sprite tilts to follow the path.
    void setNeedUpdateSpriteAngle(bool need) { m_turnsSprite = need; }

    // The tilt of a path in radians, clockwise: 0 for a level one, whichever way it runs.
    static float updateAngle(const CVector2<float>& from, const CVector2<float>& to);

private:
    void updateMove(float dt);

    bool m_moving = true;
    bool m_turnsSprite = false;
};
