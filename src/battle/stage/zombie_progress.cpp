/*
 * Ties the shared spawn timer to one zombie slot, which picks both the saved upgrades and the
 * sheet record.
 */
#include "battle/stage/zombie_progress.h"

#include "battle/stage/stage_progress.h"
#include "progress/save.h"

void hxZombieProgress::update(float dt) {
    const hxStageProgress* stage = hxStageProgress::getCurrent();
    if (!stage) return;
    const hxZombieUpgradeData& upgrade = getUpgradeData();
    if (!stage->isUserNpcSpawnManually() && !(upgrade.isOpened && upgrade.isActivated)) return;

    hxNpcProgress::update(dt);
    checkAndUpdateZombieData();
    progressZombieData(dt);
}

const hxZombieUpgradeData& hxZombieProgress::getUpgradeData() const {
    // The slot starts at -1, so initZombie must come before anything that reads the upgrades.
    return playerRecord().zombieUpgradeData[m_slot];
}

void hxZombieProgress::loadSheetRecord(const hxStageData& stage) {
    loadRecord(getUserZombieIdByIndex(m_slot), stage.isArenaStage());
}

// With spawnByUser even a closed kind gets its record.
bool hxZombieProgress::isAvailable(const hxStageData& stage) const {
    return stage.spawnByUser || getUpgradeData().isOpened;
}
