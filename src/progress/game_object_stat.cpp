/*
 * Adds up item bonuses, grows them by grade and level, and converts them to and from a JSON array.
 * updateStatByLevel sends the spawn interval through a capped formula of its own and the other
 * values through one that compounds by grade.
 */
#include "progress/game_object_stat.h"

#include <algorithm>
#include <cmath>

#include "progress/json_fields.h"

namespace {

constexpr float kMaxSpawnIntervalCut = 50.0f;

float stepsAboveFirst(int rank) {
    // Rank 1 gives 0 and so no growth. The 1LL keeps the subtraction from overflowing an int.
    return static_cast<float>(rank - 1LL);
}

// Linear in the grade: base 10 at grade 2 and level 6 becomes 17, then 17 * 1.1 = 18.7.
float growSpawnInterval(float base, int grade, int level) {
    const float graded = base + base * stepsAboveFirst(grade) * INC_ITEM_STAT_BY_GRADE_SPAWN_INTERVAL;
    const float grown = graded * (1.0f + stepsAboveFirst(level) * INC_ITEM_STAT_BY_LEVEL_SPAWN_INTERVAL);
    return std::min(grown, kMaxSpawnIntervalCut);
}

// Value 10 at grade 3 and level 3 becomes 32.4, then 32.4 * 1.1 = 35.64.
float growBonus(float value, int grade, int level) {
    // One multiplication for each grade, as std::pow would round differently.
    for (int reached = 1; reached < grade && std::isfinite(value); ++reached)
        value *= INC_ITEM_STAT_BY_GRADE;
    return value * (1.0f + stepsAboveFirst(level) * INC_ITEM_STAT_BY_LEVEL);
}

}  // namespace

hxGameObjectStat& hxGameObjectStat::operator+=(const hxGameObjectStat& other) {
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] += other.values[i];
    return *this;
}

void hxGameObjectStat::updateStatByLevel(int grade, int level) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] == 0.0f) continue;
        const bool isInterval = static_cast<ItemStat>(i) == ItemStat::SpawnInterval;
        values[i] = isInterval ? growSpawnInterval(values[i], grade, level) : growBonus(values[i], grade, level);
    }
}

json::Value hxGameObjectStat::makeJsonValue() const {
    return makeJsonArray(values);
}

void hxGameObjectStat::initFromJsonValue(const json::Value& value) {
    readJsonArray(value, values.size(),
                  [this](std::size_t i, const json::Value& entry) { values[i] = entry.asFloat(); });
}
