/*
 * Grows copies of sheet rows to a level or record, leaving the manager's shared rows unchanged.
 */
#include "windows/manage/page_records.h"

#include "engine/ui/number_display.h"

hxGameObjectData upgradeRowAtLevel(std::string_view id, int level) {
    hxGameObjectData row = objectRow(id);
    // Grade 1 and an empty list stand in for the missing grade and equipment.
    row.updateGameObjectDataByLevel(1, level, {}, false, true);
    return row;
}

hxGameObjectData unitRowAtRank(std::string_view id, const hxZombieUpgradeData& record, bool flag) {
    hxGameObjectData row = objectRow(id);
    row.updateGameObjectDataByLevel(record.getGrade(), record.getLevel(), record.getEquippedItemList(), flag);
    return row;
}

std::string formatAmount(long long amount) {
    return number_fmt(amount, ',');
}
