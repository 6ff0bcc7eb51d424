/*
 * Sends the owner to the target's own position, or a flier to a random height between its 0.3 and
 * 0.8 shares.
 */
#include "battle/skills/game_object_skill_bomb.h"

#include "battle/skills/battlefield.h"
#include "battle/skills/combat_math.h"

CVector2<float> hxGameObjectSkillBomb::getValidAttackPos(hxDefaultObject* target) const {
    CVector2<float> spot = target->getPos();
    if (m_owner.hasMoveType(MoveType::Fly))
        spot.y = drawBetween(getHeightOn(*target, 0.3f), getHeightOn(*target, 0.8f));
    return spot;
}
