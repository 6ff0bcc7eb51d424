/*
 * Keeps a unit record in step with the saved upgrades and the stage: a check compares the stored
 * grade and level with the wanted ones and rebuilds the record when either differs.
 */
#include "battle/stage/user_npc_progress.h"

#include <algorithm>

#include "battle/stage/stage_progress.h"
#include "progress/zombie_upgrade_data.h"

namespace {

// Earned 7 with forced 3 gives 3; with forced 0 it stays 7.
int unlessForced(int earned, int forced) {
    return forced > 0 ? forced : earned;
}

}  // namespace

void hxUserNpcProgress::initSlot(int slot, Faction faction) {
    m_slot = slot;
    m_faction = faction;
    updateZombieData();
    resetSpawnTime();
}

void hxUserNpcProgress::updateZombieData() {
    const hxStageProgress* run = hxStageProgress::getCurrent();
    if (!run) return;
    const hxStageData& stage = run->getCurrentStageData();
    loadSheetRecord(stage);
    // Leaving here keeps m_active as it was, so a kind still closed is tried again at the next
    // check.
    if (!isAvailable(stage)) return;

    const hxZombieUpgradeData& upgrade = getUpgradeData();
    m_active = true;
    m_grade = unlessForced(upgrade.getGrade(), stage.forceZombieGrade);
    m_level = unlessForced(upgrade.getLevel(), stage.forceZombieLevel);
    m_record.updateGameObjectDataByLevel(m_grade, m_level, upgrade.getEquippedItemList());
    // A running wait is only shortened: 8 seconds left become 5 under an interval of 5, but 3 stay
    // 3.
    m_remaining = std::min(m_remaining, m_record.spawnTimeInterval);
}

void hxUserNpcProgress::checkAndUpdateZombieData() {
    const hxStageProgress* run = hxStageProgress::getCurrent();
    if (!run) return;
    const hxStageData& stage = run->getCurrentStageData();
    const hxZombieUpgradeData& upgrade = getUpgradeData();
    if (!m_active || m_grade != unlessForced(upgrade.getGrade(), stage.forceZombieGrade) ||
        m_level != unlessForced(upgrade.getLevel(), stage.forceZombieLevel)) {
        updateZombieData();
    }
}
