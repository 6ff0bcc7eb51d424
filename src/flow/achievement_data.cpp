/*
 * Turns an objective's name in the sheet into its enumerator by using the name's place in a list
 * as the value.
 */
#include "flow/achievement_data.h"

#include <algorithm>

// A new objective has to enter the list and the enumeration at the same place, or every later name
// silently maps to its neighbour. The array's size has to grow with it.
AchievementObjective getAchievementObjective(std::string_view name) {
    // In the order of the enumeration.
    static constexpr std::array<std::string_view, 19> kNames{"get_resource",
                                                             "construct_building",
                                                             "remove_block",
                                                             "conquer_nation",
                                                             "pvp_win",
                                                             "pvp_remove",
                                                             "upgrade_item",
                                                             "get_item",
                                                             "upgrade_formation",
                                                             "get_formation",
                                                             "upgrade_building",
                                                             "get_hero",
                                                             "kill_npc",
                                                             "conquer",
                                                             "stage",
                                                             "play_time",
                                                             "connect",
                                                             "quest_level_up",
                                                             "npc_level_up"};
    // The match is exact, including case. "remove_block" is found at index 2, the value of
    // RemoveBlock, because the enumeration counts from 0 after Unknown.
    const auto found = std::ranges::find(kNames, name);
    // A misspelt name is not an error here: it gives Unknown, which the achievement manager passes
    // over without measuring.
    return found == kNames.end() ? AchievementObjective::Unknown
                                 : static_cast<AchievementObjective>(found - kNames.begin());
}
