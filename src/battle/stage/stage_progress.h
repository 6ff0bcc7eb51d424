// The run of one stage, from raising the bases to the win or the loss. It drives the map's objects, brings units in,
// accounts for their deaths and cues the first stage's tutorial.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/dungeon_data.h"
#include "data/faction.h"
#include "data/stage_data.h"
#include "engine/geometry.h"
#include "flow/tutorial_listener.h"
#include "hud/layer_zombie_message_listener.h"
#include "platform/scene/node.h"

class hxDefaultObject;
struct hxGameObjectData;

// The damage factor of the player's side while the attack buff runs.
inline constexpr float BUFF_ATTACK_UP_RATIO = 2.5f;

class hxStageProgress : public platform::Node, public hxLayerZombieMessageListener, public hxTutorialListener {
public:
    // The run on the current battle map; null without one.
    static hxStageProgress* getCurrent();

    void initStage(const hxStageData& stage);
    void update(float dt) override;

    const hxStageData& getCurrentStageData() const { return m_stage; }
    // A default record outside the dungeons.
    const hxDungeonData& getCurrentDungeonData() const { return m_dungeon; }
    bool isUserNpcSpawnManually() const { return m_stage.spawnByUser; }
    bool isUseTouchWeapon() const { return m_stage.useTouch; }
    // Null in an arena.
    hxDefaultObject* getBase(Faction faction) const;
    // Dungeons know no buffs.
    float getBuffAttackUp() const;
    float getBuffSpeedUp() const;
    // Called at every hit: a dungeon's damage over time sets in only when the fighting stalls.
    void updateLastNpcFightTime();

    // Units. Each comes back placed on the map; a y of kOnFieldLine puts it on the field line.

    // The record is taken as it is, already grown to its grade and level.
    hxDefaultObject* createNpc(const hxGameObjectData& record, int grade, int level, Faction faction,
                               const CVector2<float>& pos, bool withSpawnEffect);
    hxDefaultObject* createNpc(const std::string& id, int grade, int level, Faction faction, const CVector2<float>& pos,
                               bool withSpawnEffect);
    // At the faction's base; null when it has none.
    hxDefaultObject* createHero(const std::string& id, int grade, int level, Faction faction, bool withSpawnEffect);
    // Accounts for a death: statistics, souls and, for a base, the end of the stage.
    void killObject(hxDefaultObject* unit);
    long long getSoulTally() const { return m_soulTally; }

    // The end. The first one stands, except that a conquest overrides any other.

    bool isEndStage() const { return m_ended; }
    bool isWon() const { return m_won; }
    void checkStageClearOrFail();
    void checkStageClearOrFail(const hxDefaultObject* dead);
    void stageClear();
    void stageFail();
    void conquerSuccess();
    // A hook for developer builds.
    void forceClear() {}
    void clickZombieMessageOkButton(void* userData) override;

    // The tutorial. In tutorial mode, also called stage-event mode, the whole stage stands still.

    bool isTutorialMode() const { return m_tutorialMode; }
    bool isStageEventMode() const { return m_tutorialMode; }
    void setTutorialMode(bool hold) { m_tutorialMode = hold; }
    void endTutorial(long long bit) override;

    // Weights that steer the mix of the humans spawned so far back to the one the stage asks for.

    void setSpawnNpc(int entry, int count);
    void makeBalancedNpcRatio();
    hxNpcSpawnData getRandomSpawnNpc(int& entry) const;
    void showBalancedNpcRatio() const;

private:
    void createZombieBase();
    void createHumanBase();
    void createBase(const hxGameObjectData& record, int grade, int level, Faction faction, float x);
    void grantSouls(const hxDefaultObject& human);

    void checkStageClearOrFail(float dt);
    void endStage(bool won);
    void updateEndStage(float dt);
    void checkAndPlayBgm(float dt);
    void spawnArenaNpc();
    void checkAndForSendDamageInDungeon(float dt);
    bool isDungeonDamageDue(float dt);

    void checkAndShowTutorial(float dt);
    void accompanyTutorial(long long bit, float dt);
    void showNextTutorial();
    void showHandPointer(platform::Node* parent, const CVector2<float>& pos, float scale, int zOrder);

    hxStageData m_stage;
    hxDungeonData m_dungeon;
    std::array<platform::Weak<hxDefaultObject>, kFactionCount> m_bases;
    long long m_soulTally = 0;

    bool m_ended = false;
    bool m_won = false;
    bool m_resultPending = false;
    bool m_conquestChecked = false;
    bool m_arenaSpawned = false;

    // Seconds.
    float m_elapsed = 0;
    float m_endCountdown = 0;
    float m_clearCheckTimer = 0;
    float m_musicTimer = 0;
    float m_dungeonDamageTimer = 0;
    long long m_lastFightMs = 0;

    bool m_tutorialMode = false;
    float m_tutorialTimer = 0;
    std::vector<platform::Weak<platform::Node>> m_tutorialSprites;

    std::vector<int> m_spawnCounts;
    std::vector<hxNpcSpawnData> m_balancedSpawns;
};
