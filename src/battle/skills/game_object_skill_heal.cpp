/*
 * Turns the ranged shot into healing: it searches among allies, accepts wounded targets for which
 * isNpc holds, and replaces the damage with a share of the target's maximum health.
 */
#include "battle/skills/game_object_skill_heal.h"

#include "battle/skills/damage_data.h"
#include "battle/unit/default_object.h"
#include "platform/base/numeric.h"

hxGameObjectSkillHeal::hxGameObjectSkillHeal(hxDefaultObject* owner, int skillIndex)
    : hxGameObjectSkillRange(owner, skillIndex) {
    setNeedToMoveAttackPos(false);
}

hxFactionForSearch hxGameObjectSkillHeal::getTargetFaction() const {
    return hxFactionForSearch::alliesOf(m_owner.getFaction());
}

bool hxGameObjectSkillHeal::isCanAttack(hxDefaultObject* target) const {
    return target && target->isNpc() && target->getHealthRatio() < 1.0f && hxGameObjectSkillRange::isCanAttack(target);
}

CVector2<float> hxGameObjectSkillHeal::getValidAttackPos(hxDefaultObject* target) const {
    return getCommonValidAttackPos(target, kDefaultStance);
}

void hxGameObjectSkillHeal::makeDamageData(hxDamageData& data, hxDefaultObject* target) const {
    hxGameObjectSkillRange::makeDamageData(data, target);
    const double maxHealth = target ? target->getMaxHealth() : 0.0;
    const double percent = m_owner.getGameObjectSkillDamage(getSkillIndex());
    // The percentage is taken of the target's maximum: 500 health at 20 percent gives 100, and
    // fractions are cut off. This follows the base call so that these two values stand.
    data.damage = platform::truncateTo(maxHealth * percent * 0.01);
    data.damageType = DamageType::Heal;
}
