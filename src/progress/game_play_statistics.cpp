/*
 * Saves, loads and resets the player's counters. Two tables pair a JSON key with a pointer to the
 * member kept under it, and both makeJsonValue and initFromJsonValue walk them, so one new row is
 * enough to save and load another counter. The stage's spawn counts and maxProgressStage are
 * handled beside the tables.
 */
#include "progress/game_play_statistics.h"

#include <utility>

#include "progress/json_fields.h"

namespace {

using Statistics = hxGamePlayStatistics;

// The keys are the names in the saved data. Renaming one leaves the count stored under the old
// name unread.
constexpr std::pair<const char*, PerFaction<long long> Statistics::*> kFactionCounters[] = {
    {"current_spawn_npc", &Statistics::current_spawn_npc},
    {"current_killed_npc", &Statistics::current_killed_npc},
    {"total_spawn_npc", &Statistics::total_spawn_npc},
    {"total_killed_npc", &Statistics::total_killed_npc},
};

constexpr std::pair<const char*, long long Statistics::*> kCounters[] = {
    {"current_soulGainByBattle", &Statistics::current_soulGainByBattle},
    {"current_soulGainByQuest", &Statistics::current_soulGainByQuest},
    {"current_soulGainByShop", &Statistics::current_soulGainByShop},
    {"total_soulGainByBattle", &Statistics::total_soulGainByBattle},
    {"total_soulGainByQuest", &Statistics::total_soulGainByQuest},
    {"total_soulGainByShop", &Statistics::total_soulGainByShop},
    {"total_intelligence", &Statistics::total_intelligence},
    {"total_get_item", &Statistics::total_get_item},
    {"total_upgrade_item", &Statistics::total_upgrade_item},
    {"total_win_pvp", &Statistics::total_win_pvp},
    {"total_quest_level_up", &Statistics::total_quest_level_up},
    {"total_npc_level_up", &Statistics::total_npc_level_up},
    {"minConquerTime", &Statistics::minConquerTime},
    {"playtime", &Statistics::playtime},
};

}  // namespace

// Also the first step of initForConquerReset, as a new conquest begins with a new stage.
void hxGamePlayStatistics::initForStartStage() {
    spawn_npc_in_stage = {};
    killed_npc_in_stage = {};
}

// The total counters, maxProgressStage, minConquerTime and playtime are left alone, as they
// outlast a conquest.
void hxGamePlayStatistics::initForConquerReset() {
    initForStartStage();
    current_spawn_npc = {};
    current_killed_npc = {};
    current_soulGainByBattle = 0;
    current_soulGainByQuest = 0;
    current_soulGainByShop = 0;
}

json::Value hxGamePlayStatistics::makeJsonValue() const {
    json::Object object;
    for (const auto& [key, field] : kFactionCounters)
        object[key] = makeJsonArray((this->*field).values, amountToJson);
    for (const auto& [key, field] : kCounters)
        object[key] = amountToJson(this->*field);
    object["spawn_npc_in_stage"] = makeJsonArray(spawn_npc_in_stage.values);
    object["maxProgressStage"] = maxProgressStage;
    return object;
}

void hxGamePlayStatistics::initFromJsonValue(const json::Value& value) {
    for (const auto& [key, field] : kFactionCounters) {
        // Positions 0 and 1 are the faction order of PerFaction's array, in which makeJsonArray
        // was handed the values.
        const json::Array& counts = value[key].asArray();
        (this->*field).values = {amountFromJson(counts[0]), amountFromJson(counts[1])};
    }
    for (const auto& [key, field] : kCounters) {
        // A counter that the save lacks keeps its present value; in a new record minConquerTime
        // thus stays at -1, meaning no conquest yet, and does not turn into a time of 0.
        if (value.has(key)) this->*field = amountFromJson(value[key]);
    }
    const json::Array& spawned = value["spawn_npc_in_stage"].asArray();
    spawn_npc_in_stage.values = {spawned[0].asInt(), spawned[1].asInt()};
    maxProgressStage = value["maxProgressStage"].asInt();
}
