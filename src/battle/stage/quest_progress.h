// The cycle of one quest, the game's idle income. It runs on the wall clock whatever the battle does, and keeps its
// progress in the player's record.
#pragma once

#include "data/game_object_data.h"

struct hxQuestUpgradeData;

class hxQuestProgress {
public:
    void initQuest(int slot);
    void update(float dt);

    // Rebuilds the record of an opened quest for its saved level.
    void updateQuestData();
    // The same, but only when the quest was opened or upgraded.
    void checkAndUpdateQuestData();
    // Pays one cycle.
    void completeQuest();

    // Seconds into the running cycle.
    float& getProgressTime() const;
    // The part of the cycle that has passed, from 0 to 1.
    float getRamainSpawnRatio() const;
    void resetSpawnTime() { getProgressTime() = 0; }

private:
    hxQuestUpgradeData& getSavedQuest() const;

    hxGameObjectData m_record;
    bool m_active = false;
    int m_level = -1;
    int m_slot = -1;
    long long m_lastUpdateMs = 0;
};
