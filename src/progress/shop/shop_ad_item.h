// When the player last watched the video of one shop row.
#pragma once

#include "progress/nm_time_stamp.h"

struct hxShopAdItem {
    static constexpr int kFree = -1;

    int shopItemIndex = kFree;
    hxNMTimeStamp viewTimeStamp;

    json::Value makeJsonValue() const;
    void initFromJsonValue(const json::Value& value);

    bool operator==(const hxShopAdItem&) const = default;
};
