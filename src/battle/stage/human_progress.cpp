/*
 * Prepares the spawn timer of one human entry by scaling its sheet record to the stage, and caps
 * how many humans a stage may send.
 */
#include "battle/stage/human_progress.h"

#include "battle/stage/stage_progress.h"
#include "platform/base/numeric.h"
#include "progress/save.h"

namespace {

// Fractions are dropped: 15 at 150 percent gives 22.
long long percentOf(long long amount, float percent) {
    return platform::truncateTo(static_cast<float>(amount) * percent * 0.01f);
}

}  // namespace

void hxHumanProgress::initHuman(const hxNpcSpawnData& entry, Faction faction) {
    const hxStageData& stage = hxStageProgress::getCurrent()->getCurrentStageData();
    m_entry = entry;
    m_faction = faction;
    m_active = true;
    m_grade = entry.grade;
    m_level = entry.level;

    loadRecord(entry.objectId, stage.isArenaStage());
    // Health and damage are scaled before the grade and level are applied, so those work on the
    // stage's figures.
    m_record.health = percentOf(m_record.health, stage.humanHealthPercent);
    for (hxGameObjectSkillData& skill : m_record.skills) {
        skill.damage = percentOf(skill.damage, stage.humanDamagePercent);
    }
    m_record.updateGameObjectDataByLevel(m_grade, m_level);
    m_record.spawnTimeInterval = m_record.spawnTimeInterval * stage.humanSpawnTimePercent * 0.01f;
    resetSpawnTime();
}

bool hxHumanProgress::isCanSpawn() const {
    const int limit = hxStageProgress::getCurrent()->getCurrentStageData().humanSpawnSize;
    // A limit of 0 or less means no cap. The count is kept per faction, so all its kinds share it.
    return limit <= 0 || hxSave::getInstance()->getGamePlayStaticsRef().spawn_npc_in_stage[m_faction] < limit;
}
