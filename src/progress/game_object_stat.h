// The bonuses, in percent, that an item gives the zombie kind wearing it.
#pragma once

#include <array>
#include <cstddef>

namespace json {
class Value;
}

enum class ItemStat : int {
    Health = 0,
    Damage = 1,
    MoveSpeed = 2,
    SpawnInterval = 3,  // shortens the interval
};

inline constexpr float INC_ITEM_STAT_BY_GRADE = 1.8f;
inline constexpr float INC_ITEM_STAT_BY_LEVEL = 0.05f;
inline constexpr float INC_ITEM_STAT_BY_GRADE_SPAWN_INTERVAL = 0.7f;
inline constexpr float INC_ITEM_STAT_BY_LEVEL_SPAWN_INTERVAL = 0.02f;

struct hxGameObjectStat {
    // The values past ItemStat have no effect, but are grown and saved like the others.
    std::array<float, 8> values{};

    float& operator[](ItemStat stat) { return values[static_cast<std::size_t>(stat)]; }
    float operator[](ItemStat stat) const { return values[static_cast<std::size_t>(stat)]; }
    hxGameObjectStat& operator+=(const hxGameObjectStat& other);

    // Grows grade 1, level 1 values in place, so a second call compounds.
    void updateStatByLevel(int grade, int level);

    json::Value makeJsonValue() const;
    void initFromJsonValue(const json::Value& value);

    bool operator==(const hxGameObjectStat&) const = default;
};
