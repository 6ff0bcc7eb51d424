#pragma once

#include <array>
#include <string>

#include "data/stage_data.h"

struct hxNMTimeStamp;

inline constexpr int kDungeonCount = 5;
// Dungeon replies of the game server are taken for indexes below this, one more than this game has. The sixth has no
// progress record here, so a reply about it stores nothing; the game is saved all the same, a result shows its
// banner, and a start enters nothing.
inline constexpr int kServerDungeonIndexCount = kDungeonCount + 1;
inline constexpr int kMaxDungeonTypes = 32;

// Plays allowed per period by dungeon type; negative for no limit. The game server may replace them.
extern std::array<int, kMaxDungeonTypes> DUNGEON_MAX_PLAY_COUNT;

enum class DungeonReset { Never = -1, Daily, Weekly };
enum class DungeonOpenRule { Never = -1, Always, OddDays, EvenDays, PrimeDays, AfterConquest };

// The fixed description of one dungeon: when it opens, how it is played and what harms the units in it.
struct hxDungeonData {
    std::string getDungeonName() const;
    std::string getDungeonDesc() const;
    std::string getDungeonDetailDesc() const;
    std::string getDungeonMoreDetailDesc() const;

    bool isOpenedDungeon(const hxNMTimeStamp& stamp) const;
    // The dungeon's battle at the player's progress level in it.
    hxStageData getDungeonStageData(int level) const;

    int type = -1;
    int stageIndex = -1;
    DungeonReset resetKind = DungeonReset::Never;
    DungeonOpenRule openRule = DungeonOpenRule::Never;
    int maxPlayCount = 0;
    int spawnSlotCount = 5;
    bool spawnSelection = false;  // The player picks the zombie kinds to bring.

    int damageInterval = -1;  // Seconds between two rounds of the damage-over-time debuff; below 0 there is none.
    std::string damageEffect;
    float damageEffectValue = 1.0f;
    int damagePerTick = 0;
    bool wallClockInterval = false;  // The interval runs on the device clock, not on game time.

    bool serverRun = false;  // The game server handles the start, the result and the play count.
    std::string icon;
};

// An unknown type gives a default record, which never opens.
hxDungeonData getDungeonData(int type);
