#pragma once

#include <string>

#include "data/equip_type.h"
#include "progress/game_object_stat.h"
#include "progress/game_resource_data.h"

// One row of the item sheet: a kind of equipment. Owned items refer to it by index and carry their own grade and level.
struct hxItemData {
    // The price of reaching `level`.
    hxGameResourceData getUpgradeAsset(int grade, int level) const;
    // The bonus of a newly found item: each stat of the row, give or take five percent.
    hxGameObjectStat getRandomBaseIncZombie() const;
    bool isMaxLevel(int grade, int level) const;

    int index = -1;
    std::string itemId;
    EquipType equipType = EquipType::None;
    std::string iconId;
    int innerGrade = 0;
    int gradeMin = 0;
    int gradeMax = 0;
    hxGameObjectStat stat;
};

int getMaxItemLevel(int grade);
