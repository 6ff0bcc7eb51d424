// Shoots health at the wounded of the owner's own side.
#pragma once

#include "battle/skills/game_object_skill_range.h"

class hxGameObjectSkillHeal : public hxGameObjectSkillRange {
public:
    hxGameObjectSkillHeal(hxDefaultObject* owner, int skillIndex);

    hxFactionForSearch getTargetFaction() const override;
    bool isCanAttack(hxDefaultObject* target) const override;
    CVector2<float> getValidAttackPos(hxDefaultObject* target) const override;
    void makeDamageData(hxDamageData& data, hxDefaultObject* target) const override;
};
