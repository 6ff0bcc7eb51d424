// One piece of equipment that the player owns.
#pragma once

#include <string>

#include "progress/common_inventory_data.h"
#include "progress/game_object_stat.h"
#include "progress/game_resource_data.h"

struct hxItemData;

inline constexpr int MAX_ITEM_GRADE = 5;
inline constexpr float REFUND_ITEM_USE_ASSET_RATIO = 0.25f;

struct hxItemInventoryData final : hxCommonInventoryData {
    long long uniqueIndex = -1;
    int itemIndex = -1;  // row of the item sheet
    int itemGrade = -1;
    int itemLevel = -1;
    hxGameObjectStat incZomebie;         // as rolled, for grade 1 and level 1
    hxGameResourceData upgradeUseAsset;  // spent on its level-ups

    bool isValid() const { return uniqueIndex >= 0 && itemIndex >= 0; }

    // The item's sheet row; an empty row when the item is not valid.
    hxItemData getItemData() const;

    // These grow the bonus in place: call them on a copy, never on the inventory's own record.
    void updateItemDataByLevel(int grade, int level) { incZomebie.updateStatByLevel(grade, level); }
    void updateItemData() { updateItemDataByLevel(itemGrade, itemLevel); }

    // What selling the item pays.
    hxGameResourceData getRefundAsset() const;
    // One line for each bonus; `joinBreaks` turns the breaks inside a bonus's text into blanks.
    std::string getDesc(bool joinBreaks) const;

    json::Value makeJsonValue() const override;
    void initFromJsonValue(const json::Value& value) override;

    bool operator==(const hxItemInventoryData&) const = default;
};
