/*
 * Turns a search filter into the factions to look through: both sides for kAnyFaction, otherwise
 * the faction itself or its opponent.
 */
#include "battle/unit/faction_for_search.h"

std::vector<Faction> getOpponentFactionList(Faction faction) {
    // Anything but the two sides has no opponent, and 1 - faction would give a meaningless value.
    if (!isFightingFaction(faction)) return {};
    return {getOpponentFaction(faction)};
}

std::vector<Faction> getAllFactionList() {
    return {Faction::Zombie, Faction::Human};
}

std::vector<Faction> hxFactionForSearch::getSearchFactionList() const {
    if (faction == kAnyFaction) return getAllFactionList();
    if (opponents) return getOpponentFactionList(faction);
    return {faction};
}
