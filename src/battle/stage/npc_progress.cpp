/*
 * Counts down the time between two spawns of a unit kind and puts one unit on the map when asked.
 * checkAndSpawn sends the request through the gate in isCanSpawnNow, draws a height, hands the
 * record to the current stage and starts the interval afresh. doSpawnNpc skips that gate and
 * leaves the timer alone, so its other callers must restart the interval themselves. The record
 * has to be loaded first, since interval, height, population and sound all come from it.
 */
#include "battle/stage/npc_progress.h"

#include <algorithm>
#include <cmath>

#include "battle/map/map_metrics.h"
#include "battle/objects/app_object_manager.h"
#include "battle/stage/stage_progress.h"
#include "battle/unit/default_object.h"
#include "data/game_object_manager.h"
#include "engine/lib.h"
#include "flow/game.h"
#include "progress/save.h"

namespace {

constexpr int kHeightSpreadPercent = 25;

// Flyers come in at differing heights, so that they do not hide one another.
float drawSpawnHeight(int height) {
    if (height <= 0) return static_cast<float>(height);
    const int sign = hxLib::getRandomSign();
    const int percent = hxLib::nextRandom(0, kHeightSpreadPercent);
    // Height 200 with sign -1 and 10 percent gives 200 - 2000 * 0.01 = 180.
    return std::trunc(static_cast<float>(height) + static_cast<float>(sign * height * percent) * 0.01f);
}

}  // namespace

void hxNpcProgress::update(float dt) {
    m_remaining = std::max(m_remaining - dt, 0.0f);
}

float hxNpcProgress::getRamainSpawnRatio() const {
    const float interval = m_record.spawnTimeInterval;
    return interval > 0 ? (interval - m_remaining) / interval : 0;
}

bool hxNpcProgress::isCanSpawnNow(const hxDefaultObject* base) const {
    if (!m_active || m_remaining > 0 || !base || base->isDead()) return false;
    const hxStageProgress* stage = hxStageProgress::getCurrent();
    return stage && !stage->isEndStage() && isCanSpawn() && !isMaxPopulation(base);
}

bool hxNpcProgress::isMaxPopulation(const hxDefaultObject* base) const {
    const hxAppObjectManager* objects = hxGame::getInstance()->getAppObjectManager();
    if (!objects || !base) return false;
    // The newcomer counts too: with 18 on the field and a cap of 20, a kind of population 3 is
    // held back, while one of 2 still fits.
    return objects->getFactionNpcPopulation(m_faction) + m_record.population > base->getMaxPopulation();
}

void hxNpcProgress::checkAndSpawn(hxDefaultObject* base) {
    if (!isCanSpawnNow(base)) return;
    const CVector2<float> pos = base->getPos() + CVector2<float>{0, drawSpawnHeight(m_record.spawnPosY)};
    // Grade and level start at -1, so a kind that was never given them does not spawn, and its
    // timer is not restarted.
    if (m_grade <= 0 || m_level <= 0) return;

    doSpawnNpc(pos);
    hxGame::getInstance()->playSound(m_record.installSound);
    resetSpawnTime();
}

void hxNpcProgress::doSpawnNpc(const CVector2<float>& pos) {
    // kOnFieldLine is a marker rather than a height, so it is swapped here for the kind's own
    // height above the field line.
    const float y = pos.y == kOnFieldLine ? static_cast<float>(m_record.spawnPosY) + getFieldPosInMap() : pos.y;
    hxStageProgress::getCurrent()->createNpc(m_record, m_grade, m_level, m_faction, {pos.x, y}, true);

    hxGamePlayStatistics& statistics = hxSave::getInstance()->getGamePlayStaticsRef();
    ++statistics.current_spawn_npc[m_faction];
    ++statistics.total_spawn_npc[m_faction];
    // For humans, the stage reads this count to tell whether all of them have come.
    ++statistics.spawn_npc_in_stage[m_faction];
}

void hxNpcProgress::loadRecord(const std::string& id, bool attacksNpcs) {
    m_record = hxGameObjectManager::getInstance()->getGameObjectData(id);
    if (attacksNpcs) m_record.attackType |= UnitType::Npc;
}
