// Reaches the dialogs about zombies, items, dungeons and rewards as a player does, by tapping from the play screen.
#pragma once

#include "data/item_data_manager.h"
#include "data/string_manager.h"
#include "engine/text_format.h"
#include "hud/game_ui_top.h"
#include "hud/grids/inventory_common_layer.h"
#include "hud/popup_window.h"
#include "page_test.h"
#include "windows/dialogs/game/window_achievement.h"
#include "windows/dialogs/game/window_dungeon_start.h"
#include "windows/dialogs/game/window_item_info.h"
#include "windows/dialogs/game/window_reward_pass_time.h"
#include "windows/dialogs/game/window_select_equipment.h"
#include "windows/dialogs/game/window_spawn_inventory.h"
#include "windows/dialogs/game/window_zombie_gradeup.h"
#include "windows/dialogs/game/window_zombie_info.h"

// Gives the dialog tests their routes from the play screen and their ways to read what came of a
// tap. The routes build on each other: the equipment and grade-up dialogs are reached through the
// zombie dialog, and the spawn selection through the dungeon's start dialog, which stays open
// beneath. Items are put straight into the progress, so a test gives them before it opens a dialog
// that lists them. A failed ASSERT in a helper ends that helper but not the test that called it.
class GameDialogTest : public PageTest {
protected:
    static constexpr int kYes = 0;
    static constexpr int kNo = 1;
    static constexpr int kRankedDungeon = 4;

    template <class T>
    static T* shown() {
        return GameDriver::find<T>();
    }
    // The search stays within the dialog T, and the answer is false when no T is open. The
    // arguments are filled in before the line breaks are turned, as the labels hold the finished
    // text.
    template <class T, class... Args>
    static bool says(const char* key, const Args&... args) {
        // Labels hold the sheet's line breaks as newlines.
        std::string text = formatText(getText(key), args...);
        std::ranges::replace(text, '|', '\n');
        return shown<T>() && GameDriver::findText(text, shown<T>());
    }
    template <class T>
    void pressIn(int id) {
        ASSERT_TRUE(shown<T>());
        press(id, shown<T>());
    }
    // The point is in design units from the cell's lower-left corner.
    void tapCell(int cell, platform::Vec2 point = {35, 35}) {
        const auto* grid = shown<hxInventoryCommonLayer>();
        ASSERT_TRUE(grid);
        // The point is scaled from design units to window units: at scale 2 the default lands 70
        // units from the corner.
        game->tap(grid->convertToWorldSpace(grid->getCellPos(cell) + point * ui::scale()));
        game->step();
    }

    static long long wallet(Asset slot) { return progress().asset.getValue(slot); }
    // Answers the item's unique index.
    static long long giveItem(EquipType type, int grade, int level = 1, bool isNew = false) {
        progress().addItemToInventory(hxItemDataManager::getInstance()->getRandomItem(grade, type), grade, level,
                                      isNew);
        // The add has just counted this index up for its item, so it must be read before another
        // item is added.
        return progress().itemInventoryUniqueIndex;
    }

    void openAchievements() { press(static_cast<int>(hxGameUiTop::Button::Achievement), g_gameUiTop.get()); }
    void openZombie(int kind) {
        openPage(BottomPage::Zombie);
        tapIcon(kind);
    }
    void openEquipment(int kind, EquipType type) {
        openZombie(kind);
        pressIn<hxWindowZombieInfo>(hxWindowZombieInfo::kFirstSlotId + static_cast<int>(type));
    }
    void openGradeUp(int kind) {
        openZombie(kind);
        pressIn<hxWindowZombieInfo>(hxWindowZombieInfo::kGradeUpButtonId);
    }
    void openItem(EquipType type, int board = 0) {
        openTab(BottomPage::Item, static_cast<int>(type));
        tapIcon(board);
    }
    void openDungeon(int type) {
        // Turns a dungeon type into its place in the tab: type 0 is button 3 of the first tab, and
        // type 4, the ranked one, is button 0 of the second. A new type needs an entry here.
        constexpr int kBoardOfType[] = {3, 1, 2, 0, 0};
        openTab(BottomPage::Adventure, type == kRankedDungeon ? 1 : 0);
        tapButton(kBoardOfType[type]);
    }
    void openSpawnSelection(int type) {
        openDungeon(type);
        pressIn<hxWindowDungeonStart>(hxWindowDungeonStart::kSpawnSlots);
    }
    void awaitAwayReward() {
        ASSERT_TRUE(game->runUntil([] { return shown<hxWindowRewardPassTime>(); }, 20));
    }
    void closeDialogs() {
        // Dialogs lie on each other, so a grade-up over a zombie dialog takes two presses. The
        // bound ends the loop when a dialog refuses to close, and the check below then fails. With
        // none open, nothing is pressed.
        for (int depth = 0; depth < 3 && shown<hxWindowCommon>(); ++depth)
            game->pressBack();
        ASSERT_FALSE(shown<hxWindowCommon>());
    }
};
