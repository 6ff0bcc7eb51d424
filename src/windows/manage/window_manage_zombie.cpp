/*
 * Draws the zombie boards from the player's upgrade records and writes unlocks, levels and the
 * spawn switch back to them. The kind number serves both as board index and as key of the record.
 * Taps and board actions come in through two overrides, change the record first and then have the
 * board redrawn from it, so the record decides what is shown. Timers are the exception: they come
 * from the running game's progress and are refreshed on each update.
 */
#include "windows/manage/window_manage_zombie.h"

#include "battle/stage/game_progress.h"
#include "battle/unit/default_object.h"
#include "engine/logger.h"
#include "engine/screen.h"
#include "engine/ui/layout.h"
#include "flow/achievement_manager.h"
#include "flow/game.h"
#include "flow/tutorial.h"
#include "hud/game_ui_bottom.h"
#include "hud/z_order.h"
#include "platform/widgets/scroll_view.h"
#include "windows/dialogs/game/window_zombie_info.h"
#include "windows/manage/page_records.h"

using namespace platform;

namespace {

// The stat rows, which are the kind's spawn switch. In board units, from the board's lower-left corner.
constexpr float kSpawnSwitchLeft = 123;
constexpr float kSpawnSwitchBottom = 10;
constexpr float kSpawnSwitchRight = 300;
constexpr float kSpawnSwitchTop = 140;

// Hands out a reference into the player's record, so a write through it changes the player's
// progress at once.
hxZombieUpgradeData& zombieRecord(int kind) {
    return playerRecord().zombieUpgradeData[kind];
}

// Builds a fresh row for the kind's present rank, which the caller may alter without touching the
// unit tables.
hxGameObjectData zombieStats(int kind) {
    return unitRowAtRank(getUserZombieIdByIndex(kind), zombieRecord(kind));
}

}  // namespace

void hxWindowManageZombie::initManage() {
    UnitListPage::initManage();
    setRowCount(kUserZombieCount);
    initRequireAssets(kUserZombieCount);
    // addUnitBoard takes no index, so the ascending order is what makes board n belong to kind n.
    for (int kind = 0; kind < kUserZombieCount; ++kind)
        makeZombieBoard(kind);
    updateZombieBoardInfo();
    hxTutorial::getInstance()->showTutorial(g_gameUiBottom.get(), TutorialBit::ZombiePage);
}

void hxWindowManageZombie::update(float dt) {
    UnitListPage::update(dt);
    hxGameProgress* timers = hxGame::getInstance()->getCurrentGameProgress();
    if (!timers) return;
    for (int kind = 0; kind < kUserZombieCount; ++kind) {
        if (zombieRecord(kind).isOpened) showSpawnTimer(kind, *timers->getZombieProgress(kind));
    }
}

// Kind 0 needs no predecessor, and testing it first keeps the lookup from reaching kind -1. Kind
// 3, for example, waits for kind 2 to be opened.
bool hxWindowManageZombie::isCanOpenZombie(int kind) const {
    return kind == 0 || zombieRecord(kind - 1).isOpened;
}

void hxWindowManageZombie::makeZombieBoard(int kind) {
    addUnitBoard(zombieRecord(kind).getIcon(kind, /*showStars=*/true));
    const float scale = g_fillScale.x;
    // Both axes use the horizontal scale. At a scale of 2 the area runs from 246 to 600 across and
    // from 20 to 280 upwards.
    m_spawnIntervalRect = {kSpawnSwitchLeft * scale, kSpawnSwitchBottom * scale, kSpawnSwitchRight * scale,
                           kSpawnSwitchTop * scale};
}

void hxWindowManageZombie::updateZombieBoardInfo() {
    for (int kind = 0; kind < kUserZombieCount; ++kind)
        updateZombieBoardInfo(kind);
}

void hxWindowManageZombie::updateZombieBoardInfo(int kind) {
    const hxZombieUpgradeData& record = zombieRecord(kind);
    hxGameObjectData stats = zombieStats(kind);
    auto& damage = stats.skills.front().damage;
    // The bonus goes into the local copy only, so repeated redraws do not add it up. front() needs
    // the kind to have at least one skill.
    damage = applyUpgradePercent(damage, MainUpgrade::ZombieDamage);
    showLevelAndStats(kind, record, stats);

    setStatsEnabled(kind, record.isOpened || isCanOpenZombie(kind));
    if (record.isActivated) {
        setIconGrey(kind, !record.isOpened);
    } else {
        // A kind that does not spawn by itself is greyed whatever else holds.
        disableStatsSpawnFirst(kind);
        setIconGrey(kind, true);
    }
    updateZombieUpgradeInfo(kind);
}

void hxWindowManageZombie::updateZombieUpgradeInfo(int kind) {
    offerUnlockOrLevelUp(kind, zombieRecord(kind).isOpened, zombieStats(kind), isCanOpenZombie(kind));
}

void hxWindowManageZombie::clickBoard(int kind, const CVector2<float>& point) {
    if (isOnIcon(point)) {
        hxLogger::log(LogLevel::Debug, "hxWindowManageZombie::clickBoard click icon %d", kind);
        ui::playSound(ui::kSoundDing);
        // Held in a global, so the scroll position does not depend on this page staying alive.
        g_clickedZombieScrollVerticalPosition = m_scrollView->getScrolledPercent();
        hxWindowZombieInfo::make(g_gameUiBottom.get(), kDialogZ, kind);
    } else if (m_spawnIntervalRect.contains(point)) {
        hxLogger::log(LogLevel::Debug, "hxWindowManageZombie::clickBoard click spawn interval %d", kind);
        clickSpawnInterval(kind);
    }
}

void hxWindowManageZombie::clickSpawnInterval(int kind) {
    hxZombieUpgradeData& record = zombieRecord(kind);
    if (!record.isOpened) return;
    ui::playSound(ui::kSoundClick);
    record.isActivated = !record.isActivated;
    // One board is enough here, since what the other kinds offer hangs on isOpened and not on
    // isActivated.
    updateZombieBoardInfo(kind);
}

void hxWindowManageZombie::doBoardAction(int kind) {
    zombieRecord(kind).isOpened ? levelUp(kind) : unlock(kind);
}

void hxWindowManageZombie::levelUp(int kind) {
    hxZombieUpgradeData& record = zombieRecord(kind);
    ui::playSound(ui::kSoundDing);
    record.setLevel(record.getLevel() + 1);
    ++hxSave::getInstance()->getGamePlayStaticsRef().total_npc_level_up;
    hxAchievementManager::getInstance()->updateAchievementProgress(true);
    updateZombieBoardInfo(kind);
    hxSave::getInstance()->reserveSaveGame();
    sendExistZombieToUpgradedMessage(kind);
}

void hxWindowManageZombie::unlock(int kind) {
    ui::playSound(ui::kSoundClick);
    zombieRecord(kind).isOpened = true;
    setIconGrey(kind, false);
    // Opening a kind makes the one after it available, so more than this board has to be redrawn.
    updateZombieBoardInfo();
    hxSave::getInstance()->reserveSaveGame();
}

void hxWindowManageZombie::sendExistZombieToUpgradedMessage(int kind) const {
    // The class qualifier is essential: the bare name would make this method call itself without
    // end.
    hxDefaultObject::sendExistZombieToUpgradedMessage(kind);
}
