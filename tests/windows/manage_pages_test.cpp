/*
 * Plays the management pages of the running game by touch and checks both the boards and the
 * progress behind them. A test starts the game with startPlaying, often passing a function that
 * edits the player's progress first, then opens a page and presses its boards through the PageTest
 * helpers. What a purchase did is read back from progress() and from the rebuilt board. Window
 * size has to be set before startPlaying. Pages without a button of their own are put under
 * g_gameUiBottom by hand, where the same helpers find them.
 */
#include "data/dungeon_data.h"
#include "data/item_data_manager.h"
#include "data/string_manager.h"
#include "engine/screen.h"
#include "engine/text_format.h"
#include "engine/ui/layout.h"
#include "flow/game.h"
#include "hud/layer_npc_stat_gauage.h"
#include "hud/popup_window.h"
#include "page_test.h"
#include "platform/render/shader.h"
#include "platform/text/label.h"
#include "windows/dialogs/game/window_dungeon_start.h"
#include "windows/dialogs/game/window_item_info.h"
#include "windows/dialogs/game/window_zombie_info.h"
#include "windows/manage/page_records.h"
#include "windows/manage/window_common_manage_scroll_view.h"
#include "windows/manage/window_manage_adventure.h"
#include "windows/manage/window_manage_adventure_list.h"
#include "windows/manage/window_manage_building.h"
#include "windows/manage/window_manage_hero.h"
#include "windows/manage/window_manage_region.h"

using namespace platform;

namespace {

class ManagePages : public PageTest {
protected:
    static int baseHealthLevel() { return progress().getMainUpgradeData(MainUpgrade::BaseHealth).getLevel(); }

    static void giveItem(hxGameProgressData& player, EquipType type, int grade, int level) {
        // Which item is drawn is left to chance, so tests may rely on its type, grade and level
        // only. The final argument marks the item as new, the mark that isNew() and
        // isExistNewItem() report.
        player.addItemToInventory(hxItemDataManager::getInstance()->getRandomItem(grade, type), grade, level, true);
    }

    // For the pages that no button leads to.
    template <class Page>
    void showInPlaceOfCurrentPage() {
        // The old page has to go first: list() and view() take what they find by type under
        // g_gameUiBottom, and would otherwise find the page being replaced.
        g_gameUiBottom->getCurrentPage()->removeAllChildren();
        auto* holder = create<hxWindowCommonManageScrollView>();
        holder->initInventory();
        g_gameUiBottom->getCurrentPage()->addChild(holder);
        auto* page = create<Page>();
        page->initManage();
        holder->showList(page);
        // One step lets the new page run once before a test touches it.
        game->step();
    }
};

// The enum value serves as the board index too, so the boards must stay in the order of
// MainUpgrade. The price charged is that of the row for the level being left: going from 1 to 2
// costs the level 1 row, after which the board shows the price of the level 2 row.
TEST_F(ManagePages, EveryMainUpgradeChargesItsPriceOnceAndRisesOneLevel) {
    startPlaying(makeRich);
    for (MainUpgrade upgrade : kMainUpgrades) {
        SCOPED_TRACE(getMainUpgradeId(upgrade));
        const int index = static_cast<int>(upgrade);
        // Clears the reservation left by the previous upgrade, so that isSaveReserved() below
        // speaks for this purchase alone.
        hxSave::getInstance()->resetReserveSaveGameTime();

        EXPECT_EQ(tapButton(index), upgradeRowAtLevel(getMainUpgradeId(upgrade), 1).upgradeAsset);
        EXPECT_EQ(progress().getMainUpgradeData(upgrade).getLevel(), 2);
        EXPECT_TRUE(boardSays(index, formatText(getText("msg_level"), 2)));
        EXPECT_EQ(board(index).cost, upgradeRowAtLevel(getMainUpgradeId(upgrade), 2).upgradeAsset);
        EXPECT_TRUE(isSaveReserved());
    }
}

// Starts with an empty wallet, so that the first board cannot be paid for.
TEST_F(ManagePages, AButtonRefusesUntilTheWalletCoversItAndIsRebuiltOnlyThen) {
    startPlaying([](hxGameProgressData& player) { player.asset.init(); });
    EXPECT_EQ(tapButton(0), kNothing);
    EXPECT_EQ(baseHealthLevel(), 1);

    // Weak pointers turn false once their node is destroyed. Still set after the idle steps, they
    // prove that the button and tag were not rebuilt without need; unset later, they prove that
    // the rebuild took place.
    const Weak<Node> greyButton = board(0).buttonSprite;
    const Weak<Node> redTag = board(0).costTag;
    game->step(5);
    EXPECT_TRUE(greyButton && redTag && board(0).isShownDisabled);

    // Adds exactly the price to what the wallet holds, so having just enough must count as enough.
    hxSave::getInstance()->addAsset(board(0).cost);
    game->step();
    EXPECT_FALSE(greyButton || redTag || board(0).isShownDisabled);
    tapButton(0);
    EXPECT_EQ(baseHealthLevel(), 2);
}

TEST_F(ManagePages, TheLastLevelKeepsItsPriceButSellsNothing) {
    constexpr MainUpgrade kUpgrade = MainUpgrade::TapRadius;
    constexpr int kBoard = static_cast<int>(kUpgrade);
    startPlaying(makeRich);
    const int lastLevel = objectRow(getMainUpgradeId(kUpgrade)).maxLevel;
    // One below the last level, so that a single purchase reaches it and the next press has
    // nothing left to sell.
    progress().getMainUpgradeDataRef(kUpgrade).setLevel(lastLevel - 1);
    openPage(BottomPage::Main);

    EXPECT_NE(tapButton(kBoard), kNothing);
    EXPECT_TRUE(boardSays(kBoard, formatText(getText("msg_level_max"), lastLevel)));
    // At the last level the tag stays on the board while the button is shown disabled.
    EXPECT_TRUE(board(kBoard).costTag && board(kBoard).isShownDisabled);
    EXPECT_EQ(tapButton(kBoard), kNothing);
    EXPECT_EQ(progress().getMainUpgradeData(kUpgrade).getLevel(), lastLevel);
}

// Pins the distance that separates a tap from a drag: a finger that moves 48 units still presses
// the button, one that moves 49 does not.
TEST_F(ManagePages, ADragScrollsAndBuysNothingButAShakyTapBuys) {
    startPlaying(makeRich);
    const Vec2 button = GameDriver::centreOf(*board(0).buttonSprite);
    game->drag(button - Vec2{48, 0}, button);
    EXPECT_EQ(baseHealthLevel(), 2);

    // Taken after the shaky tap has bought its level, so the comparison at the end covers both
    // drags and the tap on the hidden button.
    const hxGameResourceData spent = progress().assetUse;
    game->drag(button - Vec2{49, 0}, button);
    game->drag(button, button + Vec2{0, 60});
    EXPECT_GT(view().getScrolledPercent(), 0);

    // The first button is now behind the battle.
    view().jumpToPercent(15);
    game->tap(*board(0).buttonSprite);
    EXPECT_EQ(progress().assetUse, spent);
}

// A touch on the body of a board must open nothing, while one on its icon opens the details. The
// back key closes them again, without which the check for no popup would fail on the next page.
TEST_F(ManagePages, IconsExplainTheirBoards) {
    startPlaying();
    for (BottomPage page : {BottomPage::Main, BottomPage::Quest, BottomPage::Adventure, BottomPage::Shop}) {
        openPage(page);
        tapBoard(0, {250, 90});
        ASSERT_FALSE(GameDriver::find<hxPopupWindow>());
        tapIcon(0);
        game->run(0.5f);
        ASSERT_TRUE(GameDriver::find<hxPopupWindow>());
        screenshot(formatText("page-details-%d", page));
        game->pressBack();
    }
}

// The same button first unlocks a zombie for buyAsset and afterwards raises its level for
// upgradeAsset. Unlocking number 1 frees number 2 but leaves number 3 disabled, since only the
// next in order may be bought.
TEST_F(ManagePages, ZombiesAreUnlockedInOrderAndThenLevelledUp) {
    startPlaying(makeRich);
    openPage(BottomPage::Zombie);
    const hxGameObjectData& row = objectRow(getUserZombieIdByIndex(1));

    EXPECT_EQ(tapButton(2), kNothing);
    EXPECT_EQ(tapButton(1), row.buyAsset);
    EXPECT_TRUE(progress().zombieUpgradeData[1].isOpened);
    EXPECT_FALSE(board(2).isShownDisabled);
    EXPECT_TRUE(board(3).isShownDisabled);

    EXPECT_EQ(tapButton(1), row.upgradeAsset);
    EXPECT_EQ(progress().zombieUpgradeData[1].getLevel(), 2);
    EXPECT_EQ(progress().gamePlayStatistics.total_npc_level_up, 1);
    EXPECT_TRUE(boardSays(1, formatAmount(row.getHealthByLevel(1, 2))));
}

// Touching the stats flips isActivated, and a second touch flips it back. Zombie 1 is still locked
// in a new game, so the same touch leaves its flag alone.
TEST_F(ManagePages, TheStatsOfAnUnlockedZombieSwitchItsSpawning) {
    constexpr Vec2 kStats{200, 70};
    startPlaying();
    openPage(BottomPage::Zombie);
    tapBoard(0, kStats);
    tapBoard(1, kStats);
    EXPECT_FALSE(progress().zombieUpgradeData[0].isActivated);
    EXPECT_TRUE(progress().zombieUpgradeData[1].isActivated);
    tapBoard(0, kStats);
    EXPECT_TRUE(progress().zombieUpgradeData[0].isActivated);
}

// The text of the stat rows and the icon are greyed by separate rules. The third entry shows the
// difference: it comes right after an unlocked zombie, so its rows stay readable while its icon is
// grey. For the locked entries after it, isActivated makes no difference.
TEST_F(ManagePages, AZombieThatDoesNotSpawnByItselfIsGreyed) {
    const struct {
        bool isOpened;
        bool isActivated;
        bool rowsGrey;
        bool iconGrey;
    } kinds[] = {
        {true, true, false, false},  // spawning
        {true, false, true, true},   // switched off
        {false, true, false, true},  // the next to unlock
        {false, true, true, true},   // not yet to be unlocked
        {false, false, true, true},
    };
    startPlaying([&kinds](hxGameProgressData& player) {
        makeRich(player);
        for (int kind = 0; kind < std::ssize(kinds); ++kind) {
            player.zombieUpgradeData[kind].isOpened = kinds[kind].isOpened;
            player.zombieUpgradeData[kind].isActivated = kinds[kind].isActivated;
        }
    });
    openPage(BottomPage::Zombie);
    const Shader* grey = hxGame::getInstance()->getGlProgramStateGreyScale();
    // Without a shader the pointer comparison below would prove nothing.
    ASSERT_TRUE(grey);
    const auto isIconGrey = [grey](int kind) {
        // Relies on the icon being the first child of the board. The cast to a reference throws if
        // that child is no Sprite, so a changed child order fails the test if another kind of node
        // comes first.
        return dynamic_cast<Sprite&>(*board(kind).boardSprite->getChildren().front()).getShader() == grey;
    };
    for (int kind = 0; kind < std::ssize(kinds); ++kind) {
        SCOPED_TRACE(kind);
        const auto rows = GameDriver::findAll<hxLayerNpcStatGauage>(board(kind).boardSprite);
        ASSERT_EQ(rows.size(), 4u);
        for (hxLayerNpcStatGauage* row : rows)
            EXPECT_EQ(GameDriver::find<Label>(row)->getColor() == ui::kDisabledColor, kinds[kind].rowsGrey);
        EXPECT_EQ(isIconGrey(kind), kinds[kind].iconGrey);
    }

    // Number 2 is next in order and the player is rich, so this press unlocks it, and its icon
    // must lose the grey.
    tapButton(2);
    EXPECT_FALSE(isIconGrey(2)) << "unlocked";
}

TEST_F(ManagePages, TheZombiePageIsDrawnInAHandfulOfCalls) {
    windowSize = {540, 1170};
    startPlaying(makeRich);
    openPage(BottomPage::Zombie);
    screenshot("page-zombie-tall");
    const int withPage = game->draw();
    // Hiding the list and drawing again leaves the cost of the rest of the screen. The difference
    // is what the page itself adds, which may be at most 10 calls.
    list().setVisible(false);
    EXPECT_LE(withPage - game->draw(), 10);
}

// Quest 0 is opened by hand to make quest 1 the next in order. Quest 1 is given a large
// progressTime while still locked, to show that opening it starts its progress afresh.
TEST_F(ManagePages, QuestsAreOpenedInOrderAndThenLevelledUp) {
    startPlaying([](hxGameProgressData& player) {
        makeRich(player);
        player.questUpgradeData[0].isOpened = true;
        player.questUpgradeData[1].progressTime = 1000;
    });
    openPage(BottomPage::Quest);
    const hxGameObjectData& row = objectRow(getQuestId(1));

    EXPECT_EQ(tapButton(2), kNothing);
    EXPECT_EQ(tapButton(1), row.buyAsset);
    EXPECT_TRUE(progress().questUpgradeData[1].isOpened);
    // A bound instead of an exact zero leaves room for time that passes during the press.
    EXPECT_LT(progress().questUpgradeData[1].progressTime, 1);
    EXPECT_FALSE(board(2).isShownDisabled);

    EXPECT_EQ(tapButton(1), row.upgradeAsset);
    EXPECT_EQ(progress().questUpgradeData[1].level, 2);
    EXPECT_EQ(progress().gamePlayStatistics.total_quest_level_up, 1);
}

// Two marked items share the tab: board 0 can still be levelled, while board 1 is already at the
// highest level for its grade. Buying a level clears the mark of the first, but the refused button
// leaves the second marked until its board is touched.
TEST_F(ManagePages, AnItemRemembersWhatItsLevelsCostAndLosesItsMark) {
    constexpr int kShoesTab = static_cast<int>(EquipType::Shoes);
    startPlaying(makeRich);
    giveItem(progress(), EquipType::Shoes, 3, 5);
    giveItem(progress(), EquipType::Shoes, 1, getMaxItemLevel(1));
    const auto ids = progress().getItemInventoryUniqueIndexHasEquipType(EquipType::Shoes);
    openTab(BottomPage::Item, kShoesTab);
    ASSERT_EQ(list().getBoardCount(), 2);

    const hxGameResourceData price(Asset::Intelligence, 15);
    EXPECT_EQ(tapButton(0), price);
    const hxItemInventoryData& item = progress().getItemInventory(ids[0]);
    EXPECT_EQ(item.itemLevel, 6);
    // The item keeps a total of what its levels cost; after one purchase that equals the price
    // just paid.
    EXPECT_EQ(item.upgradeUseAsset, price);
    EXPECT_FALSE(item.isNew());

    EXPECT_EQ(tapButton(1), kNothing);
    EXPECT_TRUE(progress().isExistNewItem());
    tapBoard(1, {250, 90});
    EXPECT_FALSE(progress().isExistNewItem());

    openPage(BottomPage::Main);
    openPage(BottomPage::Item);
    EXPECT_EQ(list().getBoardCount(), 2) << "the page opens on the tab that was left";
}

TEST_F(ManagePages, DungeonsAreListedWithTheVisitsLeft) {
    startPlaying();
    progress().dungeonProgressData[3].playCount = 1;
    openTab(BottomPage::Adventure, 0);
    // Dungeon 3 is listed first and dungeon 0 last, so board indexes are not dungeon indexes.
    const int order[] = {3, 1, 2, 0};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(boardSays(i, getDungeonData(order[i]).getDungeonName()));
    const int plays = getDungeonData(3).maxPlayCount;
    // The text gives the visits left, then the maximum. With one visit used, a maximum of 3 would
    // show 2 and 3.
    EXPECT_TRUE(boardSays(0, formatText(getText("msg_dungeon_0"), plays - 1, plays)));
    EXPECT_FALSE(board(0).isShownDisabled);

    openTab(BottomPage::Adventure, 1);
    EXPECT_TRUE(boardSays(0, getDungeonData(4).getDungeonName()));
}

TEST_F(ManagePages, BoardsOpenTheirDialogs) {
    startPlaying();
    giveItem(progress(), EquipType::Weapon, 1, 1);

    openPage(BottomPage::Zombie);
    tapIcon(5);
    EXPECT_TRUE(GameDriver::find<hxWindowZombieInfo>());
    // The icon press stores the scroll position, which tapIcon has already moved to bring board 5
    // into view.
    EXPECT_EQ(g_clickedZombieScrollVerticalPosition, view().getScrolledPercent());
    game->pressBack();

    openTab(BottomPage::Item, 0);
    tapIcon(0);
    EXPECT_TRUE(GameDriver::find<hxWindowItemInfo>());
    game->pressBack();

    openTab(BottomPage::Adventure, 0);
    tapButton(0);
    EXPECT_TRUE(GameDriver::find<hxWindowDungeonStart>());
}

TEST_F(ManagePages, ThePagesWithoutAButtonWorkToo) {
    startPlaying(makeRich);
    showInPlaceOfCurrentPage<hxWindowManageHero>();
    const hxGameObjectData& row = objectRow(getUserHeroZombieIdByIndex(1));
    EXPECT_EQ(tapButton(1), row.buyAsset);
    EXPECT_EQ(tapButton(1), row.upgradeAsset);
    EXPECT_EQ(progress().heroZombieUpgradeData[1].getLevel(), 2);
    screenshot("page-hero");

    showInPlaceOfCurrentPage<hxWindowManageBuilding>();
    EXPECT_EQ(std::ssize(list().getChildren()), hxWindowManageBuilding::kBuildingCount);
    screenshot("page-building");

    showInPlaceOfCurrentPage<hxWindowManageRegion>();
    // The map is the first child of the list, and its centre must lie within the visible part of
    // the scroll view.
    EXPECT_TRUE(view().isShownAt(GameDriver::centreOf(*list().getChildren().front())));
    screenshot("page-region");
}

TEST_F(ManagePages, TheWorldMapIsScaledByTheSmallerScale) {
    windowSize = {960, 960};  // Wider than the design, so that the two scales differ.
    startPlaying();
    // If both scales were equal, the test would pass whichever of them the map used.
    ASSERT_NE(g_fillScale.x, g_defaultScale.x);
    showInPlaceOfCurrentPage<hxWindowManageRegion>();
    const Node& map = *list().getChildren().front();
    // Evaluated from the left, this stays in floating point, whereas 640 / 960 on its own would be
    // an integer zero.
    EXPECT_FLOAT_EQ(map.getScale(), g_defaultScale.x * 640 / 960);
    EXPECT_FLOAT_EQ(list().getContentSize().width, map.getContentSize().width * map.getScale());
    screenshot("page-region-wide");
}

// The callback is called directly with a foreign item whose local z order carries the tab number.
// Tabs 0 and 1 exist, so 2 and -1 lie just outside on either side; both must leave the selected
// tab and the shown list as they were.
TEST_F(ManagePages, ATabThatThePageDoesNotHaveIsIgnored) {
    startPlaying();
    openTab(BottomPage::Adventure, 1);
    const Weak<hxWindowManageCommon> shown(&list());
    // The item has no parent, so this reference is what keeps it alive through the loop.
    const Retained<MenuItem> stranger = create<MenuItem>(create<Node>(), nullptr, nullptr, MenuItem::Callback{});
    for (int id : {2, -1}) {
        stranger->setLocalZOrder(id);
        GameDriver::find<TabbedPage>(g_gameUiBottom.get())->menuCallback(stranger.get());
        game->step();
        EXPECT_EQ(g_selectedAdventurePage, 1);
        EXPECT_TRUE(shown) << "the list was not built again";
    }
}

// Offsets are given in seconds: 5 * 3600 + 1800 is five and a half hours. The negative case checks
// that sign and fraction work together.
TEST(TimeZoneText, HasADecimalOnlyWhereItNeedsOne) {
    EXPECT_EQ(formatTimeZone(9 * 3600), "9");
    EXPECT_EQ(formatTimeZone(5 * 3600 + 1800), "5.5");
    EXPECT_EQ(formatTimeZone(-3 * 3600 - 1800), "-3.5");
}

}  // namespace
