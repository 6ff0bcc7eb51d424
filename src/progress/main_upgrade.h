// The ten main upgrades, named for what their value does.
#pragma once

#include <array>

enum class MainUpgrade : int {
    BaseHealth = 0,
    PopulationCap = 1,
    TapDamage = 2,
    TapCriticalChance = 3,  // tenths of a percent
    TapRadius = 4,
    SoulPerKill = 5,        // percent
    QuestIncome = 6,        // percent
    ZombieDamage = 7,       // percent
    ExtraZombieChance = 8,  // percent
    TapStunChance = 9,      // tenths of a percent
};

inline constexpr int kMainUpgradeCount = 10;

inline constexpr std::array<MainUpgrade, kMainUpgradeCount> kMainUpgrades = {
    MainUpgrade::BaseHealth,        MainUpgrade::PopulationCap, MainUpgrade::TapDamage,
    MainUpgrade::TapCriticalChance, MainUpgrade::TapRadius,     MainUpgrade::SoulPerKill,
    MainUpgrade::QuestIncome,       MainUpgrade::ZombieDamage,  MainUpgrade::ExtraZombieChance,
    MainUpgrade::TapStunChance,
};

// Whether the upgrade keeps its level when the earth is conquered.
bool isNotResetAfterEarthConquestMainUpgrade(MainUpgrade upgrade);
