// The idle half of the game, which outlasts the stages of a state: the spawn and quest timers, the play time, the
// auto-save and the test for the conquest of the earth.
#pragma once

#include <array>
#include <vector>

#include "battle/stage/hero_zombie_progress.h"
#include "battle/stage/human_progress.h"
#include "battle/stage/quest_progress.h"
#include "battle/stage/zombie_progress.h"
#include "platform/scene/node.h"
#include "progress/object_ids.h"

class hxGameProgress : public platform::Node {
public:
    // When the dungeons' play counts were last looked at, in seconds of the wall clock.
    static inline int g_lastCheckDungeonResetTime = 0;

    hxGameProgress();

    void initGameProgress();
    // Sets the spawn timers up for the stage that has just been built; each starts with a full interval.
    void startStage();
    void update(float dt) override;

    // The one way to add to the earth's dead. It may end the stage with the conquest.
    void killPopulation(long long count);
    void checkConquerAndConquerProcess();
    // Whether the auto-save may run now.
    bool isCanSaveGame() const;

    // At the player's base, if the kind's timer and the population cap allow.
    void spawnZombie(int slot);
    void spawnHeroZombie(int slot);
    // Every kind that is ready, in a random order, since the first ones may fill the population cap.
    void checkAndSpawnUserZombie(hxDefaultObject* base);
    void checkAndSpawnOpponentHuman(hxDefaultObject* base);
    // Columns count from the side's own edge of the map.
    void spawnZombieInArena(int kind, int column);
    void spawnHumanInArena(int entry, int column);

    // Null for an index that has none.
    hxZombieProgress* getZombieProgress(int slot);
    hxHeroZombieProgress* getHeroZombieProgress(int slot);
    hxQuestProgress* getQuestProgress(int slot);
    hxHumanProgress* getHumanProgress(int index);

private:
    void checkAndResetDungeon(float dt);
    void checkAndRequestServerTime(float dt);
    void updatePlayTime(float dt);
    void checkAndAutoSaveGame(float dt);
    bool isCampaignRunning() const;

    std::array<hxZombieProgress, kUserZombieCount> m_zombies;
    std::array<hxHeroZombieProgress, kUserHeroCount> m_heroes;
    std::array<hxQuestProgress, kQuestCount> m_quests;
    std::vector<hxHumanProgress> m_humans;

    bool m_conquered = false;
    float m_serverTimeTimer = 0;
    long long m_playTimeStampMs;
};
