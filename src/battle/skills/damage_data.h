// One hit, as its maker describes it: a skill, a shot, a bomb, a debuff or the player's tap. Chances are in percent.
#pragma once

#include "battle/unit/damage_type.h"
#include "engine/geometry.h"

struct hxDamageData {
    int attackerId = -1;
    long long damage = 0;  // Before the attacker's power and the target's ratios.
    CVector2<float> sourcePos;
    CVector2<float> hitPos;  // Also the centre of the splash.
    bool showCriticalEffect = false;
    bool npcOnly = false;  // Anything else takes 0.
    float knockbackFactor = 0;
    float criticalProbability = 0;
    float stunProbability = 0;
    DamageType damageType = DamageType::Normal;
    bool messageFlag1 = false;  // Both only travel along in the damage message.
    bool messageFlag2 = false;
    float damageRatio = 1.0f;
    bool alwaysDebuff = false;
    float freezeProbability = 0;
    float debuffDuration = -1.0f;  // Seconds of a stun or a freeze; a stun has a default for 0 or less.
    float debuffChance = 0;
    float debuffValue = 0;  // The fire damage, or the strength of the damage type's debuff.
    float infectionProbability = 0;
    float catchProbability = 0;
};
