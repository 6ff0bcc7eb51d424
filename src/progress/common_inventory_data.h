// What every inventory record has: the mark that the player has not looked at it yet.
#pragma once

namespace json {
class Value;
}

struct hxCommonInventoryData {
    static constexpr int kNewMark = 0x1;

    int dataState = 0;

    bool isNew() const { return (dataState & kNewMark) != 0; }
    void setNew(bool marked) { dataState = marked ? dataState | kNewMark : dataState & ~kNewMark; }

    virtual json::Value makeJsonValue() const;
    virtual void initFromJsonValue(const json::Value& value);

    bool operator==(const hxCommonInventoryData&) const = default;

protected:
    // Records are held by value, never through this base.
    ~hxCommonInventoryData() = default;
};
