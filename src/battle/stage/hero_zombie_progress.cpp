/*
 * Keeps a hero's spawn timer running at all times, but refreshes and advances its upgrade data
 * only once the hero is opened.
 */
#include "battle/stage/hero_zombie_progress.h"

#include "progress/save.h"

void hxHeroZombieProgress::update(float dt) {
    hxNpcProgress::update(dt);
    if (!getUpgradeData().isOpened) return;
    checkAndUpdateZombieData();
    progressZombieData(dt);
}

const hxZombieUpgradeData& hxHeroZombieProgress::getUpgradeData() const {
    return playerRecord().heroZombieUpgradeData[m_slot];
}

// The slot alone decides the record; the stage plays no part.
void hxHeroZombieProgress::loadSheetRecord(const hxStageData& /*stage*/) {
    loadRecord(getUserHeroZombieIdByIndex(m_slot), false);
}

bool hxHeroZombieProgress::isAvailable(const hxStageData& /*stage*/) const {
    return getUpgradeData().isOpened;
}
