// The player's counters. "current" ones cover the running conquest, "total" ones the whole game.
#pragma once

#include <array>
#include <cstddef>

#include "data/faction.h"

namespace json {
class Value;
}

// One counter for the zombies and one for the humans.
template <typename T>
struct PerFaction {
    std::array<T, kFactionCount> values{};

    T& operator[](Faction faction) { return values[static_cast<std::size_t>(faction)]; }
    const T& operator[](Faction faction) const { return values[static_cast<std::size_t>(faction)]; }

    bool operator==(const PerFaction&) const = default;
};

struct hxGamePlayStatistics {
    // Kills count under the faction of the unit that died.
    PerFaction<long long> current_spawn_npc;
    PerFaction<long long> current_killed_npc;
    PerFaction<long long> total_spawn_npc;
    PerFaction<long long> total_killed_npc;
    long long current_soulGainByBattle = 0;
    long long current_soulGainByQuest = 0;
    long long current_soulGainByShop = 0;
    long long total_soulGainByBattle = 0;
    long long total_soulGainByQuest = 0;
    long long total_soulGainByShop = 0;
    long long total_intelligence = 0;
    long long total_get_item = 0;
    long long total_upgrade_item = 0;
    long long total_win_pvp = 0;
    long long total_quest_level_up = 0;
    long long total_npc_level_up = 0;
    PerFaction<int> spawn_npc_in_stage;
    PerFaction<int> killed_npc_in_stage;  // not saved
    int maxProgressStage = 0;
    long long minConquerTime = -1;  // seconds; -1 before the first conquest
    long long playtime = 0;         // milliseconds

    void initForStartStage();
    void initForConquerReset();

    json::Value makeJsonValue() const;
    void initFromJsonValue(const json::Value& value);

    bool operator==(const hxGamePlayStatistics&) const = default;
};
