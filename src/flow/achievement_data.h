// One row of the achievement sheet: what it measures, and the targets and rewards of its levels.
#pragma once

#include <array>
#include <string_view>

#include "progress/asset.h"

enum class AchievementObjective {
    Unknown = -1,
    GetResource,
    ConstructBuilding,
    RemoveBlock,
    ConquerNation,
    PvpWin,
    PvpRemove,
    UpgradeItem,
    GetItem,
    UpgradeFormation,
    GetFormation,
    UpgradeBuilding,
    GetHero,
    KillNpc,
    Conquer,
    Stage,
    PlayTime,
    Connect,
    QuestLevelUp,
    NpcLevelUp,
};

AchievementObjective getAchievementObjective(std::string_view name);

struct hxAchievementData {
    static constexpr int kMaxLevel = 5;

    struct Level {
        long long target = 0;
        int reward = 0;
    };

    int id = 0;
    int levelCount = 0;
    AchievementObjective objective = AchievementObjective::GetResource;
    Asset resourceType = Asset::Gold;  // What "get_resource" measures.
    Asset rewardType = Asset::Gold;
    int iconNumber = 0;
    std::array<Level, kMaxLevel> levels{};  // Level 1 comes first. Those beyond the count stay 0, and count as reached.
};
