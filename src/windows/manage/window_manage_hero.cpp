/*
 * Shows one board per hero, drawn from that hero's entry in the player record. A board action
 * changes the entry and then redraws the board from it, so no level or unlock state is held here.
 * Each frame the running game's spawn timers are passed to the boards of the opened heroes.
 */
#include "windows/manage/window_manage_hero.h"

#include "battle/stage/game_progress.h"
#include "engine/ui/layout.h"
#include "flow/game.h"
#include "windows/manage/page_records.h"

namespace {

hxZombieUpgradeData& heroRecord(int hero) {
    // A reference, so that writes to the result land in the player record itself.
    return playerRecord().heroZombieUpgradeData[hero];
}

hxGameObjectData heroStats(int hero) {
    return unitRowAtRank(getUserHeroZombieIdByIndex(hero), heroRecord(hero), /*flag=*/true);
}

}  // namespace

void hxWindowManageHero::initManage() {
    UnitListPage::initManage();
    setRowCount(kUserHeroCount);
    initRequireAssets(kUserHeroCount);
    for (int hero = 0; hero < kUserHeroCount; ++hero)
        makeZombieBoard(hero);
    updateZombieBoardInfo();
}

void hxWindowManageHero::update(float dt) {
    UnitListPage::update(dt);
    hxGameProgress* timers = hxGame::getInstance()->getCurrentGameProgress();
    // Without a current game there are no timers, and the boards stay as last drawn.
    if (!timers) return;
    for (int hero = 0; hero < kUserHeroCount; ++hero) {
        if (heroRecord(hero).isOpened) showSpawnTimer(hero, *timers->getHeroZombieProgress(hero));
    }
}

void hxWindowManageHero::makeZombieBoard(int hero) {
    addUnitBoard(ui::makeSprite(objectRow(getUserHeroZombieIdByIndex(hero)).playIcon));
}

void hxWindowManageHero::updateZombieBoardInfo() {
    for (int hero = 0; hero < kUserHeroCount; ++hero)
        updateZombieBoardInfo(hero);
}

void hxWindowManageHero::updateZombieBoardInfo(int hero) {
    // Runs for locked heroes too, since their button has to offer the unlock.
    updateZombieUpgradeInfo(hero);
    const hxZombieUpgradeData& record = heroRecord(hero);
    setIconGrey(hero, !record.isOpened);
    if (record.isOpened) showLevelAndStats(hero, record, heroStats(hero));
}

void hxWindowManageHero::updateZombieUpgradeInfo(int hero) {
    offerUnlockOrLevelUp(hero, heroRecord(hero).isOpened, heroStats(hero), true);
}

void hxWindowManageHero::doBoardAction(int hero) {
    hxZombieUpgradeData& record = heroRecord(hero);
    if (record.isOpened) {
        ui::playSound(ui::kSoundDing);
        // Raised before the redraw, which reads the level back from the record: 3 becomes 4, and
        // the stats of 4 are shown.
        record.setLevel(record.getLevel() + 1);
        updateZombieBoardInfo(hero);
        hxSave::getInstance()->reserveSaveGame();
    } else {
        ui::playSound(ui::kSoundClick);
        record.isOpened = true;
        updateZombieBoardInfo(hero);
    }
}
