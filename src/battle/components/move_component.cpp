/*
 * Shifts a unit by its direction and speed as long as it is moving and able to act, and on request
 * tilts the sprite along the way covered.
 */
#include "battle/components/move_component.h"

#include <algorithm>
#include <cmath>

#include "battle/skills/combat_math.h"
#include "engine/sprites/gx_sprite.h"

void hxMoveComponent::update(float dt) {
    if (m_moving && getUnit().isCanAction()) updateMove(dt);
}

void hxMoveComponent::updateMove(float dt) {
    const float speed = getSpeed();
    if (speed == 0.0f) return;

    hxDefaultObject& unit = getUnit();
    CVector2<float> step = unit.getMoveDir() * speed * dt;
    if (unit.hasMoveType(MoveType::Vert)) step.x = 0.0f;

    const CVector2<float> from = unit.getPos();
    unit.setPos(from + step);
    if (m_turnsSprite) unit.getSprite()->setRotation(toDegrees(updateAngle(from, unit.getPos())));
}

float hxMoveComponent::updateAngle(const CVector2<float>& from, const CVector2<float>& to) {
    const CVector2<float> path = to - from;
    const float length = path.length();
    if (length == 0.0f) return 0.0f;

    // Rounding can push the quotient past 1, where acos has no value. A climb of 45 degrees to the
    // right gives 135 here and a tilt of -45; to the left it gives 45.
    const float fromStraightDown = std::acos(std::clamp(-path.y / length, -1.0f, 1.0f));
    // A sprite that heads left is mirrored, and so is its tilt.
    return kHalfTurn / 2.0f - (path.x < 0.0f ? kHalfTurn - fromStraightDown : fromStraightDown);
}
