// What one shot looks like, how it flies and what it does when it arrives. Each shot has its own copy.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/skills/damage_data.h"

struct hxProjectileData {
    std::string spriteId;
    std::string boomEffect;  // Without one the shot bursts unseen and unheard.
    float boomEffectScale = 1.0f;
    std::optional<float> boomEffectScaleOverride;
    std::string boomSound;
    // Carried from the unit with every shot, though no flight or burst depends on them.
    std::string boomOption;
    std::string parameter;
    std::vector<float> piercingDamageRatios;
    float maxRange = 0;
    bool boomPerHit = false;  // Whether each unit of the splash shows an effect of its own.

    float speed = 0;
    float firstAngle = 0;          // Degrees, clockwise from +x, for a shooter that faces right.
    bool useFirstAngle = false;    // Implied by a hold time.
    float firstAngleHoldTime = 0;  // Seconds before gravity or steering takes over.

    float hitRadius = 0;  // Half the side of the square that has to touch a unit.
    bool visibleOnly = false;
    int piercingCount = 0;
    float piercingProbability = 100.0f;

    int damageRange = 0;
    int damageTargetCount = 0;  // 0 or less: no limit.
    hxDamageData hit;
};
