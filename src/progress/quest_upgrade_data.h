// The saved state of one quest: a source of income that pays out each time its cycle completes.
#pragma once

struct hxGameObjectData;

namespace json {
class Value;
}

struct hxQuestUpgradeData {
    bool isOpened = false;
    int level = 1;
    float progressTime = 0.0f;  // seconds into the running cycle

    // The quest's sheet record, grown to this level.
    hxGameObjectData getQuestObjectData(int questIndex) const;

    json::Value makeJsonValue() const;
    void initFromJsonValue(const json::Value& value);

    bool operator==(const hxQuestUpgradeData&) const = default;
};
