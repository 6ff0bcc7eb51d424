// Turns the positions of the player's records into ids of the object sheet, and user grades into icons.
#pragma once

#include <string>

#include "progress/main_upgrade.h"

// How many of each record are in play; the saved arrays are longer.
inline constexpr int kUserZombieCount = 14;
inline constexpr int kUserHeroCount = 6;
inline constexpr int kQuestCount = 15;

inline constexpr int MAX_USER_GRADE = 12;

// Empty for an index that is no user zombie kind.
std::string getUserZombieIdByIndex(int index);
// -1 for an id that is no user zombie kind.
int getUserZombieIndexById(const std::string& id);
std::string getUserHeroZombieIdByIndex(int index);
std::string getUserBuildingIdByIndex(int index);
std::string getQuestId(int index);
std::string getMainUpgradeId(MainUpgrade upgrade);

std::string getIconIdByUserGrade(int grade);
std::string getBigIconIdByUserGrade(int grade);
