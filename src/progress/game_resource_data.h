// An amount of every currency: a wallet, a price or a reward. Amounts are held masked, so that a
// memory scanner does not find the numbers shown on screen.
#pragma once

#include <array>
#include <cstdint>

#include "progress/asset.h"

namespace json {
class Value;
}

class hxGameResourceData {
public:
    hxGameResourceData() { init(); }
    // A bundle that holds a single currency.
    hxGameResourceData(Asset slot, long long amount);

    void init();

    // The slot must be one of kAssetSlots.
    long long getValue(Asset slot) const;
    void setValue(Asset slot, long long value);
    // Wraps at the 64-bit limits and does not stop at zero.
    void addValue(Asset slot, long long amount);

    // Take the mask off the stored words and put it back. In between getValue() gives the disguised
    // numbers that stand in the save file, not the amounts.
    void toValueForSave();
    void toValueAfterLoad();

    bool operator==(const hxGameResourceData&) const = default;

private:
    std::array<std::uint64_t, kAssetSlotCount> m_words;
};

json::Value makeGameResourceDataToJson(const hxGameResourceData& bundle);
hxGameResourceData getGameResourceDataFromJson(const json::Value& value);
