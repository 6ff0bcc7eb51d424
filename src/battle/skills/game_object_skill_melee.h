// Strikes whatever stands at the owner's fire point.
#pragma once

#include "battle/skills/game_object_skill.h"

class hxGameObjectSkillMelee : public hxGameObjectSkill {
public:
    hxGameObjectSkillMelee(hxDefaultObject* owner, int skillIndex);

    bool isCanAttack(hxDefaultObject* target) const override;
    using hxGameObjectSkill::isValidAttackHeight;
    // The using line above keeps the base's other overloads visible, which this override would
    // otherwise hide; isCanAttack calls the one that takes a target alone.
    bool isValidAttackHeight(hxDefaultObject* target, const CVector2<float>& position) const override;
    CVector2<float> getValidAttackPos(hxDefaultObject* target) const override;

private:
    bool doSendDamage(hxDefaultObject* target) override;
};
