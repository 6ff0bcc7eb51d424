// The saved state of one of the player's buildings.
#pragma once

#include "progress/upgrade_rank.h"

struct hxUserBuildingUpgradeData : UpgradeRank {
    bool isOpened = false;

    json::Value makeJsonValue() const;
    void initFromJsonValue(const json::Value& value);

    bool operator==(const hxUserBuildingUpgradeData&) const = default;
};
