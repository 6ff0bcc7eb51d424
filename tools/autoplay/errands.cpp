/*
 * Carries out the longer chores by touching the same buttons and cells a player would, and reads
 * the player's record to decide which touches are worth making. Each errand checks its conditions,
 * opens its screen, presses through the dialogs and clears what is left open. A press whose dialog
 * is not showing does nothing, so a chain of presses runs on harmlessly when one step fails to
 * open the next. For dungeons, the readiness check is meant to come before the fight.
 */
#include "autoplay/errands.h"

#include <algorithm>

#include "data/dungeon_data.h"
#include "data/item_display.h"
#include "flow/achievement_manager.h"
#include "hud/game_ui_dungeon_bottom.h"
#include "hud/game_ui_top.h"
#include "progress/object_ids.h"
#include "progress/save.h"
#include "windows/dialogs/game/window_dungeon_start.h"
#include "windows/dialogs/game/window_select_equipment.h"
#include "windows/dialogs/game/window_spawn_inventory.h"
#include "windows/dialogs/game/window_zombie_gradeup.h"
#include "windows/dialogs/game/window_zombie_info.h"

using namespace platform;

namespace autoplay {
namespace {

constexpr Vec2 kClaimButtonInCell{240, 40};
constexpr Vec2 kInsideCell{30, 30};
constexpr int kKindsToEquip = 5;
constexpr int kKindsForDungeons = 6;
// At half a second a turn, this ends a fight after about ten minutes.
constexpr int kLongestDungeonTurns = 1200;

// Where the adventure page lists each dungeon.
struct DungeonPlace {
    int tab;
    int board;
    // Kinds are admitted from 0 up to, but not including, this number, so 7 admits kinds 0 to 6.
    int kindsAdmitted;
};
// Indexed by dungeon type, so the rows must keep the order of the types.
constexpr DungeonPlace kDungeonPlaces[kDungeonCount] = {
    {0, 3, 0}, {0, 1, 7}, {0, 2, kUserZombieCount}, {0, 0, kUserZombieCount}, {1, 0, kUserZombieCount}};

// The unlocked kinds below `limit`, newest first.
std::vector<int> newestKinds(int most, int limit = kUserZombieCount) {
    std::vector<int> kinds;
    for (int kind = limit - 1; kind >= 0 && std::ssize(kinds) < most; --kind) {
        if (playerRecord().zombieUpgradeData[kind].isOpened) kinds.push_back(kind);
    }
    return kinds;
}

template <class Dialog>
bool pressIn(Hands& hands, int buttonId) {
    Dialog* dialog = GameDriver::find<Dialog>();
    return dialog && hands.press(buttonId, dialog);
}

// The cell of the best item that beats what the kind wears, unless a newer kind wears it.
std::optional<int> findBetterItem(int kind, int slot) {
    std::vector<long long> items = playerRecord().getItemInventoryUniqueIndexHasEquipType(static_cast<EquipType>(slot));
    // The index in this list is later tapped as a cell of the grid, so the sorting must match the
    // order the grid shows.
    sortItemList(items, kind);
    int bestGrade =
        playerRecord().getItemInventory(playerRecord().zombieUpgradeData[kind].getEquippedItem(slot)).itemGrade;
    std::optional<int> best;
    for (int cell = 0; cell < std::ssize(items); ++cell) {
        const int grade = playerRecord().getItemInventory(items[cell]).itemGrade;
        const int wearer = playerRecord().getEquippedZombieIndex(items[cell]);
        // Only a strictly higher grade replaces the best so far. With grade 2 worn and cells of
        // grades 3, 5 and 5, cell 1 is the answer. An item worn by an older kind may be taken from
        // it.
        if (grade <= bestGrade || (wearer > kind && playerRecord().zombieUpgradeData[wearer].isOpened)) continue;
        bestGrade = grade;
        best = cell;
    }
    return best;
}

void chooseTeam(Hands& hands, int dungeonType) {
    const hxDungeonData dungeon = getDungeonData(dungeonType);
    if (!dungeon.spawnSelection || !pressIn<hxWindowDungeonStart>(hands, hxWindowDungeonStart::kSpawnSlots)) return;
    const int admitted = kDungeonPlaces[dungeonType].kindsAdmitted;
    const std::vector<int> team = newestKinds(dungeon.spawnSlotCount, admitted);
    // First out, then in, so that there is room.
    for (const bool isJoining : {false, true}) {
        for (int kind = 0; kind < admitted; ++kind) {
            const bool isWanted = std::ranges::count(team, kind) > 0;
            // The first pass handles the unwanted kinds and the second the wanted ones. A cell is
            // tapped only when its state in the record differs from the wish, because a tap on a
            // correct one would undo it.
            if (isWanted == isJoining &&
                playerRecord().dungeonProgressData[dungeonType].isSpawnZombie(kind) != isWanted)
                hands.tapCell(kind, kInsideCell);
        }
    }
    pressIn<hxWindowSpawnInventory>(hands, hxWindowCommon::kOkButtonId);
}

// Taps the icon of a slot, where zombies are sent in by hand.
bool sendZombie(Hands& hands, int slot) {
    constexpr float kIconRowY = 60;
    constexpr float kSearchStep = 40;
    const auto* panel = GameDriver::find<hxGameUiDungeonBottom>();
    // Probes the icon row from the left in steps of 40 and asks the panel which slot lies under
    // each point. Without a panel the loop never starts and the answer is false.
    for (Vec2 point{0, kIconRowY}; panel && point.x < ui::windowSize().width; point.x += kSearchStep) {
        if (panel->getClickedZombieIcon(point) != slot) continue;
        hands.tap(point);
        return true;
    }
    return false;
}

}  // namespace

void claimAchievements(Hands& hands) {
    const hxAchievementManager& achievements = *hxAchievementManager::getInstance();
    if (!achievements.isExistNotReceivedRewardAchievement() || !g_gameUiTop) return;
    hands.press(static_cast<int>(hxGameUiTop::Button::Achievement), g_gameUiTop.get());
    const hxSave& save = *hxSave::getInstance();
    int cell = 0;
    for (const int id : achievements.getAchievementIndexList()) {
        // A received level below zero counts as none: cleared 3 and received -1 leave 3 taps,
        // cleared 3 and received 1 leave 2.
        const int waiting =
            save.getClearedAchievementLevel(id) - std::max(save.getAchievmentReceivedRewardLevel(id), 0);
        for (int level = 0; level < waiting; ++level)
            hands.tapCell(cell, kClaimButtonInCell);
        // Advances for achievements with nothing waiting too, so that the cell keeps step with the
        // list.
        ++cell;
    }
    hands.dismissOverlays();
}

void equipHorde(Hands& hands) {
    // Newest first, so that newer kinds choose before older ones.
    for (const int kind : newestKinds(kKindsToEquip)) {
        for (int slot = 0; slot < kEquipTypeCount; ++slot) {
            // Looks before opening anything, so a slot that cannot be improved costs no touches.
            if (!findBetterItem(kind, slot)) continue;
            if (!GameDriver::find<hxWindowZombieInfo>()) hands.pressBoard(BottomPage::Zombie, kind, Hands::Spot::Icon);
            // Without the slot's button the remaining slots of this kind are given up, and the
            // next kind gets its turn.
            if (!pressIn<hxWindowZombieInfo>(hands, hxWindowZombieInfo::kFirstSlotId + slot)) break;
            // Searched again because the game has run on during the touches, and the cells may
            // have changed.
            if (const std::optional<int> cell = findBetterItem(kind, slot)) hands.tapCell(*cell, kInsideCell);
            pressIn<hxWindowSelectEquipment>(hands, hxWindowSelectEquipment::kEquip);
            pressIn<hxWindowSelectEquipment>(hands, hxWindowCommon::kCancelButtonId);
        }
        hands.dismissOverlays();
    }
}

void raiseGrade(Hands& hands) {
    const hxZombieUpgradeData& newest = playerRecord().zombieUpgradeData[kUserZombieCount - 1];
    const hxGameResourceData price = hxZombieUpgradeData::getRequireGradeUpResource(newest.getGrade() + 1);
    // All conditions are checked before the first touch; the price is that of the grade after the
    // present one.
    if (!newest.isOpened || !newest.isCanGradeUp() || !hxSave::getInstance()->isCanUseAsset(price)) return;
    hands.pressBoard(BottomPage::Zombie, kUserZombieCount - 1, Hands::Spot::Icon);
    pressIn<hxWindowZombieInfo>(hands, hxWindowZombieInfo::kGradeUpButtonId);
    pressIn<hxWindowZombieGradeup>(hands, hxWindowZombieGradeup::kGradeUpButtonId);
    hands.dismissOverlays();
}

bool isReadyForDungeon(int dungeonType) {
    // The list stops at six, so equality means that at least six kinds are unlocked.
    return std::ssize(newestKinds(kKindsForDungeons)) == kKindsForDungeons &&
           playerRecord().isCanPlayDungeon(dungeonType) &&
           getDungeonData(dungeonType).isOpenedDungeon(getNMTimeStamp());
}

bool playDungeon(Hands& hands, int dungeonType) {
    // Kept from before the fight, since a win is recognised by this level having risen.
    const int level = playerRecord().dungeonProgressData[dungeonType].dungeonProgressLevel;
    hands.openTab(BottomPage::Adventure, kDungeonPlaces[dungeonType].tab);
    hands.pressBoard(BottomPage::Adventure, kDungeonPlaces[dungeonType].board);
    // Clears only speech bubbles. Clearing every overlay would go on to cancel dialogs, and the
    // start dialog is needed next.
    hands.dismissBubbles();
    chooseTeam(hands, dungeonType);
    pressIn<hxWindowDungeonStart>(hands, hxWindowDungeonStart::kStart);
    hands.rest();

    // At least 1, because the turn number is divided by it below. With 3 slots, turns 0 to 3 try
    // slots 0, 1, 2 and 0.
    const int slots = std::max(getDungeonData(dungeonType).spawnSlotCount, 1);
    for (int turn = 0; turn < kLongestDungeonTurns && GameDriver::find<hxGameUiDungeonBottom>(); ++turn) {
        // The first action that succeeds ends the chain, so a turn makes one move: clear an
        // overlay, send a zombie, strike or rest.
        if (!hands.dismissOverlay() && !sendZombie(hands, turn % slots) && !hands.strike()) hands.rest();
    }
    hands.dismissOverlays();
    return playerRecord().dungeonProgressData[dungeonType].dungeonProgressLevel > level;
}

}  // namespace autoplay
