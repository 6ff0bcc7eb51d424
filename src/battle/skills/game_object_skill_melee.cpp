/*
 * Lets the owner strike a target that it touches or that is within its edge reach, and deals the
 * damage around its fire point.
 */
#include "battle/skills/game_object_skill_melee.h"

#include "battle/unit/default_object.h"

hxGameObjectSkillMelee::hxGameObjectSkillMelee(hxDefaultObject* owner, int skillIndex)
    : hxGameObjectSkill(owner, skillIndex) {
    setNeedToMoveAttackPos(true);
}

bool hxGameObjectSkillMelee::isCanAttack(hxDefaultObject* target) const {
    if (!target) return false;
    // Collision alone is enough; otherwise position, height and edge reach must all agree.
    return m_owner.isCollidedWith(target) ||
           (isValidTargetPosition(target) && isValidAttackHeight(target) && isWithinEdgeReach(target));
}

bool hxGameObjectSkillMelee::isValidAttackHeight(hxDefaultObject* target, const CVector2<float>& position) const {
    return isFireHeightOnBody(*target, position);
}

CVector2<float> hxGameObjectSkillMelee::getValidAttackPos(hxDefaultObject* target) const {
    return getCommonValidAttackPos(
        target, {.lowPercent = 80, .highPercent = 100, .verticalChoice = false, .heightCheck = true});
}

bool hxGameObjectSkillMelee::doSendDamage(hxDefaultObject* target) {
    // The strike is measured from the first fire point, not from the owner's position.
    sendDamageToTarget(target, m_owner.getFirePos(getSkillIndex(), 0), getSkillData().damageRange,
                       getSkillData().damageTargetCount);
    return true;
}
