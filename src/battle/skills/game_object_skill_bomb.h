// Never attacks: it only runs its owner into the target, and describes the blast when the owner goes off.
#pragma once

#include "battle/skills/game_object_skill.h"

class hxGameObjectSkillBomb : public hxGameObjectSkill {
public:
    using hxGameObjectSkill::hxGameObjectSkill;

    bool isCanAttack(hxDefaultObject* /*target*/) const override { return false; }
    CVector2<float> getValidAttackPos(hxDefaultObject* target) const override;

private:
    bool doSendDamage(hxDefaultObject* /*target*/) override { return false; }
};
