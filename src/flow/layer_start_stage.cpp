/*
 * Moves the game from one stage to the next in two phases. startStage removes the old stage and
 * its controls, stores the new stage data and queues pictures on a loading cover. update waits for
 * that cover, then builds the new hxLayerStage and removes this layer, cover included.
 */
#include "flow/layer_start_stage.h"

#include "data/game_object_manager.h"
#include "engine/engine_root.h"
#include "engine/lib.h"
#include "flow/layer_stage.h"
#include "hud/game_ui.h"
#include "hud/layer_game.h"
#include "hud/layer_loading.h"
#include "progress/object_ids.h"

namespace {

constexpr int kFramesBeforeBuilding = 2;
// Gives the host's garbage collector a moment before the battle starts.
constexpr float kSettleMs = 20;

const hxGameObjectData& getUnit(const std::string& id) {
    return hxGameObjectManager::getInstance()->getGameObjectData(id);
}

}  // namespace

void hxLayerStartStage::startStage(const hxStageData& stage) {
    if (g_layerStage) g_layerStage->removeFromParent();
    g_layerStage = nullptr;
    if (g_gameUi) g_gameUi->removeFromParent();
    g_gameUi = nullptr;
    // Stored before the pictures are queued, since addLoadingResourceHuman and later initStage
    // read it from here.
    g_currentStageData = stage;

    m_cover = platform::create<hxLayerLoading>();
    addChild(m_cover);
    addLoadingResourceZombies();
    addLoadingResourceHuman();
    for (const char* id : {"effect_72", "ui/ui_241", "ui/ui_242", "effect_16", "effect_42", "effect_43", "effect_44"}) {
        m_cover->addLoadingSprites(id);
    }
    hxEngineRoot::getInstance()->gc();
    m_cover->startLoading();
    scheduleUpdate();
}

void hxLayerStartStage::update(float /*dt*/) {
    // The counter rises only once loading has ended: the first such frame makes it 1 and returns,
    // the second makes it 2 and builds.
    if (!m_cover->isEndLoading() || ++m_framesSinceLoaded < kFramesBeforeBuilding) return;

    auto* stage = platform::create<hxLayerStage>();
    // Added first, because initStage needs the parent.
    g_layerGame->addChild(stage);
    stage->initStage();
    hxEngineRoot::getInstance()->gc();
    hxSleepMs(kSettleMs);
    removeFromParent();
}

void hxLayerStartStage::addLoadingResourceZombies() {
    for (int kind = 0; kind < kUserZombieCount; ++kind) {
        addLoadingSprites(getUnit(getUserZombieIdByIndex(kind)));
    }
}

void hxLayerStartStage::addLoadingResourceHuman() {
    const std::vector<hxNpcSpawnData>& spawns = g_currentStageData.npcSpawns;
    if (g_currentStageData.isArenaStage()) {
        for (const int index : g_currentStageData.arenaSpawnHumanIndexes) {
            // An index past the end of the spawn list is skipped.
            if (index < std::ssize(spawns)) addLoadingSprites(getUnit(spawns[index].objectId));
        }
        return;
    }
    for (const hxNpcSpawnData& spawn : spawns) {
        // A spawn without weight is not preloaded.
        if (spawn.weight > 0) addLoadingSprites(getUnit(spawn.objectId));
    }
}

void hxLayerStartStage::addLoadingSprites(const hxGameObjectData& unit) {
    // Leaves before front(), which needs at least one skill; a unit with an id must have one.
    if (unit.id.empty()) return;
    const hxGameObjectSkillData& skill = unit.skills.front();
    for (const std::string* id : {&unit.spriteId, &unit.playIcon, &unit.deadEffect, &unit.deadTomb, &unit.deadSoul,
                                  &skill.projectileId, &skill.skillEffect}) {
        m_cover->addLoadingSprites(*id);
    }
}
