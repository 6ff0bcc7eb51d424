#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/game_object_skill_data.h"
#include "data/unit_types.h"
#include "progress/game_resource_data.h"

// Shares of the grade 1 figure that each further grade adds.
inline constexpr float INC_HEALTH_BY_GRADE = 0.666f;
inline constexpr float INC_DAMAGE_BY_GRADE = 0.666f;
inline constexpr float INC_UPGRADE_ASSET_BY_GRADE = 0.55f;
inline constexpr float INC_BUY_ASSET_BY_GRADE = 0.55f;

// One row of the object sheet: a zombie, human, building, ornament, quest or upgrade at grade 1 and level 1, with the
// curves that grow it. Users copy the manager's record and scale the copy.
struct hxGameObjectData {
    static constexpr int kSkillSlotCount = 1;

    bool isGameObjectType(int flags) const { return (objectType & flags) != 0; }
    bool isCanAttack(int targetTypeFlags) const;

    long long getHealthByLevel(int grade, int level) const;
    long long getDamageByLevel(int grade, int level) const;
    float getMoveSpeedByLevel(int grade, int level) const;
    float getSpawnTimeIntervalByLevel(int grade, int level) const;
    long long getPopulationByLevelInQuest(int level) const;
    hxGameResourceData getUpgradeAssetByLevel(int grade, int level) const;
    hxGameResourceData getBuyAssetByLevel(int grade, int level) const;
    // The next level, or -1 with `maxed` set when there is none.
    int getNewLevel(int level, bool& maxed) const;

    // Both change the record in place, so a second call compounds the first. `flag` has no effect.
    void updateGameObjectDataByLevel(int grade, int level, const std::vector<long long>& equippedItems = {},
                                     bool flag = false, bool inQuest = false);
    void applyEquippedItem(const std::vector<long long>& uniqueItemIds, bool flag = false);

    std::string id;
    std::string spriteId;
    std::string playIcon;
    std::string equipButton;
    std::string installSound;

    int objectType = 0;               // UnitType bits.
    int moveType = MoveType::Ground;  // MoveType bits.
    long long health = 0;
    long long population = 0;  // For a quest the people that one cycle kills, for a main upgrade its effect.
    float moveSpeed = 0;
    int spawnPosY = 0;
    int useTile = -1;
    int requiredMana = 0;
    int dropSoul = 0;
    float spawnTimeInterval = 0;
    float minSpawnTimeInterval = 0;

    int attackType = 0;                                             // UnitType bits of what it can hit...
    int requireAttackType = 0;                                      // ...unless these are set.
    std::array<std::vector<int>, kSkillSlotCount> attackTypeLists;  // The words of attackType in order of priority.
    std::array<hxGameObjectSkillData, kSkillSlotCount> skills;

    // Chances in percent.
    float stunRatio = 0;
    float catchProbability = 0;
    float catchDefense = 0;
    float infectionProbability = 0;
    std::string infectionTo;

    int startLevel = 0;
    int maxLevel = 0;
    hxGameResourceData upgradeAsset;
    hxGameResourceData buyAsset;
    float incUpgradeAssetPerLevel = 0;
    bool incDamageAdd = false;  // A quest's population grows by adding incDamagePerLevel instead of multiplying.
    float incDamagePerLevel = 0;
    float incHealthPerLevel = 0;
    float decSpawnIntervalPerLevel = 0;

    std::string aiType;
    std::string aiParam1;
    std::string aiParam2;
    std::string aiParam3;

    std::string deadEffect;
    std::string deadTomb;
    std::string deadSoul;
    std::string deadState;
    std::string deadSound;

    // The battle honours these, but no column sets them.
    float scale = 1.0f;
    bool receivesDamage = true;
    float eyeSight = kUnlimitedRange;
    bool moveWhileAttacking = false;
    bool visibleOnTowerDeath = false;
    int aiActionType = 0;
    std::string aiActionParam1;
    std::string aiActionParam2;
    std::string touchKind;
    int touchCount = 0;
    int projectileTapCount = 0;
    std::string transformTo;
    float debuffChance = 0;
    float freezeRatio = 0;
    float knockbackSpeed = 0;
    float knockbackDistance = 0;
    float knockbackPercent = 100.0f;
    float knockbackProbability = 0;
    std::string knockbackEffect;
    std::string hitEffect;
    std::string hitSpriteState;
};
