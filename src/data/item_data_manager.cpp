/*
 * Loads the item sheet and searches it. Each row feeds two containers that must be cleared and
 * filled together: a map for lookups and ascending searches, and a vector that keeps the sheet's
 * order. Random draws choose from the result of a filtered search.
 */
#include "data/item_data_manager.h"

#include "engine/lib.h"

void hxItemDataManager::init() {
    m_items.clear();
    m_indexes.clear();
    readSheet("item");
}

const hxItemData& hxItemDataManager::getItemData(int index) const {
    static const hxItemData kUnknown;
    const auto found = m_items.find(index);
    return found == m_items.end() ? kUnknown : found->second;
}

std::vector<int> hxItemDataManager::getItemIdList(int grade, EquipType equipType) const {
    std::vector<int> indexes;
    for (const auto& [index, item] : m_items) {
        // None and Any share one value, so a search for None matches every type as well.
        const bool typeFits = equipType == EquipType::Any || item.equipType == equipType;
        // Both ends count: a row from 2 to 4 fits grades 2, 3 and 4.
        const bool gradeFits = grade == kAnyGrade || (item.gradeMin <= grade && grade <= item.gradeMax);
        if (typeFits && gradeFits) indexes.push_back(index);
    }
    return indexes;
}

int hxItemDataManager::getRandomItem(int grade, EquipType equipType) const {
    const std::vector<int> candidates = getItemIdList(grade, equipType);
    // Must come before the draw, whose upper bound would be -1 for an empty list.
    if (candidates.empty()) return kNoItem;
    return candidates[hxLib::nextRandom(0, static_cast<int>(candidates.size()) - 1)];
}

void hxItemDataManager::paraseData(const SheetRow& row) {
    hxItemData item;
    item.index = row.integer("index");
    item.itemId = row.text("item_id");
    item.equipType = getEquipTypeByString(row.text("equip_type"));
    item.iconId = row.text("icon_id");
    item.innerGrade = row.integer("inner_grade");
    item.gradeMin = row.integer("grade_min");
    item.gradeMax = row.integer("grade_max");
    item.stat[ItemStat::Health] = row.decimal("zombie_hp");
    item.stat[ItemStat::Damage] = row.decimal("zombie_damage");
    item.stat[ItemStat::MoveSpeed] = row.decimal("zombie_move_speed");
    item.stat[ItemStat::SpawnInterval] = row.decimal("zombie_spawn_interval");

    m_indexes.push_back(item.index);
    // For a repeated index the map keeps the first row, while m_indexes lists the index again.
    m_items.emplace(m_indexes.back(), std::move(item));
}
