// The player's standing in one dungeon for the running day or week, and the zombie kinds chosen for it.
#pragma once

#include <array>

#include "progress/nm_time_stamp.h"

struct hxDungeonData;

struct hxDungeonProgressData {
    static constexpr int kSpawnSlotCount = 32;
    static constexpr int kFreeSlot = -1;

    int playCount = 0;
    int dungeonProgressLevel = 1;
    hxNMTimeStamp lastResetTime;
    std::array<int, kSpawnSlotCount> spawnZombieIndex;  // free slots may lie between used ones

    hxDungeonProgressData() { spawnZombieIndex.fill(kFreeSlot); }

    int getSpawnZombieSize() const;
    bool isSpawnZombie(int kind) const;
    // Does not refuse a kind that is already chosen.
    void addSpawnZombie(int kind);
    void removeSpawnZombie(int kind);

    // Starts a new period when the dungeon's has run out; `changed` tells whether there is something to save.
    void resetDungeon(int dungeonType, bool& changed);
    // The same by the given description's period, whichever dungeon it is.
    void resetDungeon(const hxDungeonData& dungeon, bool& changed);

    json::Value makeJsonValue() const;
    void initFromJsonValue(const json::Value& value);

    bool operator==(const hxDungeonProgressData&) const = default;
};
