// Which side of the battle a search or a broadcast is meant for.
#pragma once

#include <vector>

#include "data/faction.h"

// As a filter, both sides. A unit has this faction until it is given one.
inline constexpr Faction kAnyFaction{-1};

constexpr bool isFightingFaction(Faction faction) {
    return faction == Faction::Zombie || faction == Faction::Human;
}
constexpr Faction getOpponentFaction(Faction faction) {
    return Faction{1 - static_cast<int>(faction)};
}
constexpr bool isOpponentFaction(Faction a, Faction b) {
    return a != b;
}
std::vector<Faction> getOpponentFactionList(Faction faction);
std::vector<Faction> getAllFactionList();

struct hxFactionForSearch {
    static constexpr hxFactionForSearch enemiesOf(Faction faction) { return {faction, true}; }
    static constexpr hxFactionForSearch alliesOf(Faction faction) { return {faction, false}; }

    constexpr bool isSearchFaction(Faction other) const {
        if (faction == kAnyFaction) return true;
        return other != kAnyFaction && isOpponentFaction(faction, other) == opponents;
    }
    std::vector<Faction> getSearchFactionList() const;

    Faction faction = kAnyFaction;
    bool opponents = false;  // Match the faction's opponents instead of the faction itself.
};
