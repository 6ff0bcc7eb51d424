/*
 * Keeps the chosen zombie kinds in a fixed array, renews play count and level when a dungeon's
 * period has run out, and converts the record to and from JSON. Adding fills the first free slot
 * and removing frees a slot in place, so the other kinds do not move.
 */
#include "progress/dungeon_progress_data.h"

#include <algorithm>

#include "data/dungeon_data.h"
#include "progress/json_fields.h"

namespace {

bool isPeriodOver(DungeonReset resetKind, int secondsSinceResetDay) {
    constexpr int kSecondsPerWeek = 7 * kSecondsPerDay;
    switch (resetKind) {
        // The limit itself counts as over: 86,400 seconds end a day, 86,399 do not.
        case DungeonReset::Daily: return secondsSinceResetDay >= kSecondsPerDay;
        case DungeonReset::Weekly: return secondsSinceResetDay >= kSecondsPerWeek;
        default: return false;
    }
}

}  // namespace

int hxDungeonProgressData::getSpawnZombieSize() const {
    return static_cast<int>(std::ranges::count_if(spawnZombieIndex, [](int kind) { return kind >= 0; }));
}

bool hxDungeonProgressData::isSpawnZombie(int kind) const {
    // Without the sign test, -1 would match a free slot and pass for a chosen kind.
    return kind >= 0 && std::ranges::find(spawnZombieIndex, kind) != spawnZombieIndex.end();
}

void hxDungeonProgressData::addSpawnZombie(int kind) {
    const auto slot = std::ranges::find(spawnZombieIndex, kFreeSlot);
    // With all 32 slots taken, the kind is dropped without notice.
    if (kind >= 0 && slot != spawnZombieIndex.end()) *slot = kind;
}

void hxDungeonProgressData::removeSpawnZombie(int kind) {
    // Finds the first match only, so a kind that was added twice stays chosen once.
    const auto slot = std::ranges::find(spawnZombieIndex, kind);
    if (kind >= 0 && slot != spawnZombieIndex.end()) *slot = kFreeSlot;
}

void hxDungeonProgressData::resetDungeon(int dungeonType, bool& changed) {
    resetDungeon(getDungeonData(dungeonType), changed);
}

void hxDungeonProgressData::resetDungeon(const hxDungeonData& dungeon, bool& changed) {
    changed = false;
    if (dungeon.serverRun) return;

    const int seconds = lastResetTime.getPassSecondsAfterUTC0();
    // A missing date gives -1, which no period counts as over; level and play count are then kept,
    // and only the date is set below.
    if (isPeriodOver(dungeon.resetKind, seconds)) {
        dungeonProgressLevel = 1;
        playCount = 0;
    } else if (seconds != -1) {
        return;
    }
    // A period has begun, or there was no date to count from.
    lastResetTime = getNMTimeStamp();
    changed = true;
}

json::Value hxDungeonProgressData::makeJsonValue() const {
    return json::Object{
        {"playCount", playCount},
        {"lastResetTime", lastResetTime.makeJsonValue()},
        {"dungeonProgressLevel", dungeonProgressLevel},
        {"spawnZombieIndex", makeJsonArray(spawnZombieIndex)},
    };
}

void hxDungeonProgressData::initFromJsonValue(const json::Value& value) {
    // The present value is the fallback, so a field that the record lacks stays as it was.
    playCount = value["playCount"].asInt(playCount);
    if (value.has("lastResetTime")) lastResetTime.initFromJsonValue(value["lastResetTime"]);
    dungeonProgressLevel = value["dungeonProgressLevel"].asInt(dungeonProgressLevel);
    readJsonArray(value["spawnZombieIndex"], spawnZombieIndex.size(),
                  [this](std::size_t i, const json::Value& kind) { spawnZombieIndex[i] = kind.asInt(kFreeSlot); });
}
