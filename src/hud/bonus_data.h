// One granted reward, as the reward display shows it.
#pragma once

#include "progress/asset.h"

// The currencies have the numbers of their wallet slots.
enum class BonusType : int { None = -1, Gold, Intelligence, Heart, Soul, Item };

struct hxBonusData {
    // For gold, intelligence, hearts or soul.
    static hxBonusData makeAsset(Asset asset, long long amount) { return {static_cast<BonusType>(asset), amount, 0}; }
    static hxBonusData makeItem(int itemIndex, int grade) { return {BonusType::Item, itemIndex, grade}; }

    BonusType type = BonusType::None;
    long long value = 0;  // The amount, or the item's row in the item sheet.
    long long grade = 0;  // Of an item.

    bool operator==(const hxBonusData&) const = default;
};
