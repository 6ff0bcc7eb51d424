#pragma once

#include <string>
#include <vector>

#include "data/unit_types.h"

inline constexpr float kUnlimitedRange = 999999.0f;

// One skill of a unit as the object sheet describes it: the hit, its timing and the projectile that carries it.
struct hxGameObjectSkillData {
    SkillKind kind = SkillKind::None;
    long long damage = 0;   // For a heal, the percent of the target's maximum health.
    float attackSpeed = 0;  // Seconds between attacks.
    float skillRange = kUnlimitedRange;
    float damageRange = 0;
    int damageTargetCount = 0;  // 0 or less: no limit.
    std::string attackSpriteState;
    std::vector<int> attackFrames;
    int firePosX = 0;
    int firePosY = 0;
    std::string skillEffect;
    std::string attackSound;

    std::string projectileId;
    float projectileSpeed = 0;
    float projectileDrawPriority = 0;
    int projectileMove = 0;
    float projectileFirstAngle = 0;
    float projectileFirstAngleMaintainTime = 0;
    float projectileMoveParam1 = 0;
    float projectileMoveParam2 = 0;
    std::string projectileBoomSound;

    // The battle honours these, but no column sets them.
    std::string param1;
    std::string param2;
    std::string projectileBoomOption;
    std::string projectileParam1;
    float throwValue = 0;
};
