/*
 * Flies a unit along an arc that init starts and land ends at the field line. The component has to
 * be on its unit before init, which already switches off the unit's damage and sends it a message.
 */
#include "battle/components/fly_component.h"

#include "battle/map/map_metrics.h"
#include "battle/objects/app_object_manager.h"
#include "battle/skills/combat_math.h"
#include "flow/game.h"

void hxFlyComponent::init(const CVector2<float>& direction, float speed, float gravity, const hxDamageData& hit) {
    m_velocity = unitVector(direction) * speed;
    m_gravity = gravity;
    m_hit = hit;
    getUnit().setReceiveDamage(false);
    getUnit().setMessage(hxMessage(COMMAND_FLY_START));
}

void hxFlyComponent::updateFly(float dt) {
    hxDefaultObject& unit = getUnit();
    if (unit.isDead()) return;

    unit.setPos(unit.getPos() + m_velocity * dt);
    m_velocity.y -= m_gravity * dt;
    if (unit.getPos().y <= getFieldPosInMap()) land();
}

void hxFlyComponent::land() {
    hxDefaultObject& unit = getUnit();
    // Must come before the hit below, which the unit would otherwise still refuse.
    unit.setReceiveDamage(true);
    unit.setPos({unit.getPos().x, getFieldPosInMap()});
    unit.setMessage(hxMessage(COMMAND_FLY_END));

    // Looked up only now, by id, because the thrower may have died during the flight.
    hxDefaultObject* thrower = hxGame::getInstance()->getAppObjectManager()->getAliveObject(m_hit.attackerId);
    m_hit.hitPos = unit.getPos() + unit.getRandomHitPos();
    hxDamageResult result;
    unit.setDamageAndGetDamageResult(thrower, m_hit, result);
    removeMeFromParents();
}
