/*
 * Stores currency amounts as masked 64-bit words and converts them to and from JSON. Amounts pass
 * through getValue and setValue, which unmask and mask a single slot with that slot's own
 * constants. Saving removes the mask once from the stored words and getValue removes it a second
 * time, so the file holds numbers unmasked twice; loading masks them twice to restore the words.
 */
#include "progress/game_resource_data.h"

#include <cassert>

#include "progress/json_fields.h"
#include "progress/wrapping.h"

namespace {

using SlotTable = std::array<std::uint64_t, kAssetSlotCount>;

// The wallets in every save file are computed with these: changing a digit corrupts them all.
constexpr SlotTable ASSET_CHECK_VALUE_1 = {
    0x32ba230bcd45736c, 0x96e261e05affa38b, 0x7601ed67b7eea3af, 0x9153b0a9539d5759,
    0x9f5ba0e8ae212e98, 0xe8aad991a291b2a5, 0x91cb94e3296dd86d, 0xa2d7452224250356,
};
constexpr SlotTable ASSET_XOR_SEED = {
    0x3191f777d94d9270, 0xc3ea3b13c3ffe384, 0x08b0b9359ee7699e, 0x332c0c608f91c3f9,
    0xb1810f478443af1e, 0xf2aaa310900885bc, 0x13094197489a6a0a, 0x82c87cf014be4e77,
};
constexpr SlotTable ASSET_CHECK_VALUE_2 = {
    0x6dea3876dfc2946c, 0x10c6d87cad47e74f, 0xc21435e6a94429af, 0x1de01680eb863216,
    0x1db501f1794888e8, 0xe4cababde3e67538, 0xbaef4961cea90f9e, 0x3e81803872aa593b,
};

// The assert is gone from builds with NDEBUG, so a valid slot remains the caller's duty.
std::size_t toIndex(Asset slot) {
    const auto index = static_cast<std::size_t>(slot);
    assert(index < kAssetSlotCount);
    return index;
}

// Unsigned, so that overflow wraps and no bits are lost. With 5, 3 and 2 as the constants, plain 1
// gives (1 + 5) ^ 3 = 5, minus 2 = 3.
std::uint64_t mask(std::size_t slot, std::uint64_t plain) {
    return ((plain + ASSET_CHECK_VALUE_1[slot]) ^ ASSET_XOR_SEED[slot]) - ASSET_CHECK_VALUE_2[slot];
}

// Undoes mask() in reverse order: with the same constants, 3 + 2 = 5, 5 ^ 3 = 6, minus 5 = 1.
std::uint64_t unmask(std::size_t slot, std::uint64_t word) {
    return ((word + ASSET_CHECK_VALUE_2[slot]) ^ ASSET_XOR_SEED[slot]) - ASSET_CHECK_VALUE_1[slot];
}

}  // namespace

// The delegated constructor first sets the other currencies to a masked zero.
hxGameResourceData::hxGameResourceData(Asset slot, long long amount) : hxGameResourceData() {
    setValue(slot, amount);
}

void hxGameResourceData::init() {
    for (Asset slot : kAssetSlots)
        setValue(slot, 0);
}

long long hxGameResourceData::getValue(Asset slot) const {
    const std::size_t index = toIndex(slot);
    return static_cast<long long>(unmask(index, m_words[index]));
}

void hxGameResourceData::setValue(Asset slot, long long value) {
    const std::size_t index = toIndex(slot);
    m_words[index] = mask(index, static_cast<std::uint64_t>(value));
}

void hxGameResourceData::addValue(Asset slot, long long amount) {
    // The sum needs the plain amount; because of the XOR, adding to the masked word would give a
    // wrong result.
    setValue(slot, wrappingAdd(getValue(slot), amount));
}

void hxGameResourceData::toValueForSave() {
    for (std::size_t i = 0; i < m_words.size(); ++i)
        m_words[i] = unmask(i, m_words[i]);
}

void hxGameResourceData::toValueAfterLoad() {
    for (std::size_t i = 0; i < m_words.size(); ++i)
        m_words[i] = mask(i, m_words[i]);
}

json::Value makeGameResourceDataToJson(const hxGameResourceData& bundle) {
    return makeJsonArray(kAssetSlots, [&](Asset slot) { return amountToJson(bundle.getValue(slot)); });
}

hxGameResourceData getGameResourceDataFromJson(const json::Value& value) {
    hxGameResourceData bundle;
    const json::Array& amounts = value.asArray();
    // More amounts than known slots gives a bundle of zeros. Fewer are accepted, and the slots
    // without an entry stay at zero.
    if (amounts.size() > kAssetSlots.size()) return bundle;
    for (std::size_t i = 0; i < amounts.size(); ++i)
        bundle.setValue(kAssetSlots[i], amountFromJson(amounts[i]));
    return bundle;
}
