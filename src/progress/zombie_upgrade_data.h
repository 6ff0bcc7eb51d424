// The saved state of one zombie or hero kind: whether it is unlocked, its rank and what it wears.
#pragma once

#include <array>
#include <vector>

#include "progress/game_resource_data.h"
#include "progress/upgrade_rank.h"

class hxGxSprite;

inline constexpr int MAX_ZOMBIE_GRADE = 5;

class hxZombieUpgradeData : public UpgradeRank {
public:
    static constexpr int kEquipSlotCount = 9;

    bool isOpened = false;
    bool isActivated = true;  // spawns by itself

    hxZombieUpgradeData() { m_equipSlots.fill(kEmptySlot); }

    // Items are named by their unique index; an item's slot is the number of its equip type.
    std::vector<long long> getEquippedItemList() const;
    // Negative for an empty slot.
    long long getEquippedItem(int slot) const { return m_equipSlots[slot]; }
    bool isEquippedItem(long long uniqueIndex) const;
    void equipItem(int slot, long long uniqueIndex);
    bool unequipItem(long long uniqueIndex);

    // A new portrait of a user zombie kind, anchored at the middle of its left edge.
    hxGxSprite* getIcon(int kind, int grade, bool showStars) const;
    hxGxSprite* getIcon(int kind, bool showStars) const;

    bool isCanGradeUp() const { return getGrade() < MAX_ZOMBIE_GRADE; }
    static hxGameResourceData getRequireGradeUpResource(int targetGrade);
    // In percent.
    static float getGradeUpSuccessProbability(int targetGrade);

    json::Value makeJsonValue() const;
    // `index` is the record's position in its list.
    void initFromJsonValue(int index, const json::Value& value);

    bool operator==(const hxZombieUpgradeData&) const = default;

private:
    static constexpr long long kEmptySlot = -1;

    std::array<long long, kEquipSlotCount> m_equipSlots;
};
