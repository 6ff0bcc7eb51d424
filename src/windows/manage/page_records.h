// The object sheet's rows, as the pages show them.
#pragma once

#include <string_view>

#include "data/game_object_manager.h"
#include "progress/save.h"

inline const hxGameObjectData& objectRow(std::string_view id) {
    return hxGameObjectManager::getInstance()->getGameObjectData(id);
}

// The row of a quest or a main upgrade, grown to a level. Neither has grades or equipment.
hxGameObjectData upgradeRowAtLevel(std::string_view id, int level);

// The row of a zombie or a hero, grown to the grade, the level and the equipment of its record. `flag` goes to the
// row's growth as it stands.
hxGameObjectData unitRowAtRank(std::string_view id, const hxZombieUpgradeData& record, bool flag = false);

// An amount as the boards print it.
std::string formatAmount(long long amount);
