/*
 * Six of the ten upgrades answer true; the other four, and any number outside the enum, fall to
 * the default and answer false.
 */
#include "progress/main_upgrade.h"

bool isNotResetAfterEarthConquestMainUpgrade(MainUpgrade upgrade) {
    switch (upgrade) {
        case MainUpgrade::BaseHealth:
        case MainUpgrade::SoulPerKill:
        case MainUpgrade::QuestIncome:
        case MainUpgrade::ZombieDamage:
        case MainUpgrade::ExtraZombieChance:
        case MainUpgrade::TapStunChance: return true;
        default: return false;
    }
}
