/*
 * Mounts inventory grids in a scroll view and checks what they draw and which selections they
 * report. The fixture is itself the grid's listener: mount fills a grid with ids, registers the
 * fixture and shows the grid in the scene, and the selections that follow collect in a vector for
 * the tests to compare. Drawn rows are judged by the texts, sprites and gauges found below them.
 * The gift list, the progress record and the save are shared state, so tests prepare them before
 * mounting. A last test checks a stat gauge by itself.
 */
#include "data/item_data_manager.h"
#include "data/string_manager.h"
#include "flow/achievement_manager.h"
#include "hud/grids/inventory_common_scroll_view_layer.h"
#include "hud/grids/inventory_layer_achievement.h"
#include "hud/grids/inventory_layer_gift.h"
#include "hud/grids/inventory_layer_select_equipment.h"
#include "hud/grids/inventory_layer_spawn_inventory.h"
#include "hud/layer_npc_stat_gauage.h"
#include "online/gift_data.h"
#include "platform/text/atlas_label.h"
#include "platform/text/label.h"
#include "platform/widgets/progress_timer.h"
#include "platform/widgets/scroll_view.h"
#include "support/widget_test.h"
#include "windows/dialogs/widget_builders.h"

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using Grid = hxInventoryCommonLayer;

struct Selection {
    int cell;
    bool byTouch;
    Vec2 posInCell;

    bool operator==(const Selection&) const = default;
};

class GridTest : public WidgetTest, public hxInventoryListener {
protected:
    // The gift list is global and would otherwise carry its rows into the next test.
    ~GridTest() override { g_giftList.clear(); }

    /// Two columns of cells of 100 x 100, seen through a window of two rows whose corner is at (100, 100).
    template <class T>
    T* mount(const std::vector<long long>& ids, T* grid = create<T>()) {
        grid->initInventory({2, 2}, 1, {100, 100}, Grid::kFitCells, {}, ids);
        grid->setListener(this);
        holder = hxInventoryCommonScrollViewLayer::make({200, 200}, grid);
        holder->setPosition(100, 100);
        scene().addChild(holder);
        step();
        return grid;
    }

    void selectInventory(Grid* /*grid*/, int cell, bool byTouch, const Vec2& posInCell) override {
        selections.push_back({cell, byTouch, posInCell});
        // Takes the grid out of the scene from inside its own callback, so a test can check that a
        // selection may close the view it came from.
        if (closeOnSelection) holder->removeFromParent();
    }

    static long long addItem(int itemIndex) {
        progress().addItemToInventory(itemIndex, 1, 1, true);
        // Relies on the newest item having the highest key, since rbegin gives the last entry in
        // key order.
        return progress().itemInventoryData.rbegin()->first;
    }
    static int anyItem() { return hxItemDataManager::getInstance()->getRandomItem(1, EquipType::Weapon); }

    // Points at the latest mount only; a test that mounts again leaves the earlier holders in the
    // scene.
    hxInventoryCommonScrollViewLayer* holder = nullptr;
    std::vector<Selection> selections;
    bool closeOnSelection = false;
};

TEST_F(GridTest, TakesItsSizeFromTheCellsOrTheArea) {
    // Cells are 10 x 20. 17 cells in 8 columns need 3 rows, hence 80 x 60, while 2 cells in a
    // shape of {1, 4} still get 4 rows. A given area keeps its width, but its height becomes whole
    // rows: 50 takes 3 rows, so 60, and five cells take 100.
    const struct {
        GridShape shape;
        int cells;
        Vec2 area, minArea, size;
    } cases[] = {
        {{8, 2}, 17, Grid::kFitCells, {}, {80, 60}},
        {{1, 4}, 2, Grid::kFitCells, {}, {10, 80}},
        {{1, 4}, 2, Grid::kFitCells, {15, 95}, {15, 95}},
        {{1, 0}, 2, {33, 50}, {}, {33, 60}},
        {{1, 0}, 5, {33, 50}, {}, {33, 100}},
    };
    // One grid serves every case, so a size left over from the case before would show.
    auto* grid = create<Grid>();
    for (const auto& test : cases) {
        grid->initInventory(test.shape, 1, {10, 20}, test.area, test.minArea, std::vector<long long>(test.cells));
        EXPECT_EQ(grid->getLayerSize(), test.size) << test.cells << " cells";
    }
}

TEST_F(GridTest, ReportsTapsOnWhatIsSeenButNotDrags) {
    // Seven ids make four rows, with cell 6 alone in the last. The window shows the top two rows,
    // so (230, 140) lies 130 across and 40 up in it: the right column of the second row, which is
    // cell 3 at (30, 40).
    mount<Grid>({10, 11, 12, 13, 14, 15, 16});
    tap({230, 140});
    tap({200, 250});  // On the line between two cells.
    tap({150, 50});   // A cell below the window.
    // The tap on the line goes to the left cell, at its far edge, x = 100.
    EXPECT_THAT(selections, ElementsAre(Selection{3, true, {30, 40}}, Selection{0, true, {100, 50}}));

    selections.clear();
    Input& input = Director::get().input();
    // The touch begins and ends over the same cell, so only the 30 it moves tells it from a tap.
    input.touchBegan({150, 110});
    input.touchMoved({150, 140});
    input.touchEnded({150, 140});
    EXPECT_GT(holder->getScrollView()->getScrolledPercent(), 0);

    holder->getScrollView()->jumpToPercent(100);
    tap({250, 150});  // The gap after the last cell.
    tap({150, 150});
    // The list was cleared before the drag, so this also proves that the drag reported nothing.
    EXPECT_THAT(selections, ElementsAre(Selection{6, true, {50, 50}}));
}

TEST_F(GridTest, KeepsItsSelectionThroughMissesAndRebuilds) {
    Grid* grid = mount<Grid>({10, 11, 12});
    EXPECT_TRUE(grid->selectCellByUniqueIndex(12));
    EXPECT_FALSE(grid->selectCellByUniqueIndex(99));
    grid->selectCell(3, false, Grid::kNoTouch);
    grid->updateInventory(false);
    grid->updateInventory(true);
    // One report comes from choosing id 12 and one from the two rebuilds together. Neither the
    // unknown id 99 nor cell 3, one past the last, adds a report or clears the choice.
    EXPECT_EQ(selections, std::vector(2, Selection{2, false, Grid::kNoTouch}));
}

TEST_F(GridTest, GiftRowsShowWhatTheirTypeHas) {
    const auto gift = [](const char* senderId, const char* sender, const char* message, int type, int amount) {
        return hxGiftData{"", senderId, sender, message, type, amount, 7200};
    };
    g_giftList = {gift("#", "#", "#", kGiftGold, 1500), gift("", "Bob", "hello", 9, 3), gift("", "Eve", "hello", 11, 1),
                  gift("#", "Ann", "#", 0, 0)};
    const NodeList rows = mount<hxInventoryLayerGift>({0, 1, 2, 3, 4})->getChildren();
    // Asserted, because the rows are indexed up to 3 below.
    ASSERT_THAT(rows, SizeIs(4)) << "the last id lies beyond the list";

    // Only the nickname names the operator; a message stands as it is.
    EXPECT_EQ(textsIn(rows[0])[0], getText("msg_gm"));
    EXPECT_EQ(textsIn(rows[0])[1], "#");
    // Ann's sender id is "#" as well, yet her name stands, so the id plays no part in naming the
    // operator.
    EXPECT_THAT(textsIn(rows[3]), ElementsAre("Ann", "#", getText("button_normal_17")));
    const auto* amount = GameDriver::find<AtlasLabel>(rows[0]);
    EXPECT_EQ(amount->getText(), ".1500");
    EXPECT_FLOAT_EQ(amount->getBoundingBox().width, 56);
    EXPECT_THAT(spritesIn(rows[1], "inapp/shoes"), SizeIs(1));
    EXPECT_THAT(spritesIn(rows[1], "ui/star"), SizeIs(3));
    EXPECT_THAT(textsIn(rows[2]), ElementsAre("Eve", "hello", getText("button_normal_17")));
}

TEST_F(GridTest, ChosenZombiesAreMarkedUntilTheNextRebuild) {
    progress().dungeonProgressData[2].addSpawnZombie(5);
    auto* grid = create<hxInventoryLayerSpawnInventory>();
    // The dungeon is chosen before mount fills the grid, as the marks depend on that dungeon's
    // record.
    grid->initDungeon(2);
    mount({0, 5}, grid);
    EXPECT_THAT(spritesIn(grid->getChildren()[0], "ui/z_select"), IsEmpty());
    EXPECT_THAT(spritesIn(grid->getChildren()[1], "ui/z_select"), SizeIs(1));

    progress().dungeonProgressData[2].removeSpawnZombie(5);
    // Changing the record does not redraw anything by itself; the rebuild reads the choice afresh.
    grid->updateInventory(false);
    EXPECT_THAT(spritesIn(grid, "ui/z_select"), IsEmpty());
}

TEST_F(GridTest, AchievementBoardsFollowTheTakenAndReachedLevels) {
    constexpr int kId = 31;
    hxAchievementManager::getInstance()->paraseData("31,4,1,stage,,heart,10,1,20,2,30,3,40,4");
    enum class Button { Live, Grey, Hidden };
    // The goals are 10, 20, 30 and 40, and the one shown follows the levels taken: with 1 taken it
    // is 20. Marks count the levels taken plus one if the shown goal is met, so 35 with 1 taken
    // gives 2, and 24 with 2 taken stays at 2. Past the fourth goal the target reads 0 and counts
    // as met. Twelve characters still fit at full size; thirteen are shrunk.
    const struct {
        long long progress;
        int taken;
        std::size_t marks;
        const char* text;
        float percent;
        Button button;
        float textScale = 1;
    } cases[] = {
        {5, 0, 0, "5/10", 50, Button::Grey},
        {35, 1, 2, "35/20", 100, Button::Live},
        {24, 2, 2, "24/30", 80, Button::Grey},
        {40, 4, 5, "40/0", 100, Button::Live},
        {40, 5, 5, "", 100, Button::Hidden},
        {123'456'789, 0, 1, "123456789/10", 100, Button::Live},
        {1'234'567'890, 0, 1, "1234567890/10", 100, Button::Live, static_cast<float>(12.857142857142858 / 13)},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text);
        save().setAchievementProgress(kId, test.progress);
        save().setAchievmentReceivedRewardLevel(kId, test.taken);
        Node* grid = mount<hxInventoryLayerAchievement>({kId});

        EXPECT_THAT(spritesIn(grid, "ui/ui_384"), SizeIs(test.marks));
        const auto* text = GameDriver::find<AtlasLabel>(grid);
        EXPECT_EQ(text->getText(), test.text);
        EXPECT_EQ(text->getScale(), test.textScale);
        EXPECT_FLOAT_EQ(GameDriver::find<ProgressTimer>(grid)->getPercentage(), test.percent);
        const hxGxSprite* claim = spritesIn(grid, "ui/ui_383").at(0);
        // Visibility is asked first, so the shader matters only for a button that is shown.
        EXPECT_EQ(!claim->isVisible() ? Button::Hidden : claim->getShader() ? Button::Grey : Button::Live, test.button);
    }
}

TEST_F(GridTest, SelectingAnItemMovesTheMarkerAndCountsAsSeeingIt) {
    const std::vector<long long> items{addItem(anyItem()), addItem(anyItem()), addItem(987654)};
    auto* grid = mount<hxInventoryLayerSelectEquipment>(items);
    ASSERT_THAT(grid->getChildren(), SizeIs(2)) << "the last item has no row in the sheet";

    grid->selectCellByUniqueIndex(items[1]);
    // The window's upper left cell, which holds the first item; the marker must leave the second
    // one.
    tap({150, 250});
    EXPECT_THAT(spritesIn(grid, "ui/ui_227"), SizeIs(1));
    EXPECT_THAT(spritesIn(grid->getChildren()[0], "ui/ui_227"), SizeIs(1));
    EXPECT_FALSE(progress().getItemInventory(items[0]).isNew());
    EXPECT_NE(save().getReservedSaveTimeMs(), hxSave::kNoReservedSave);
    // Both items have been chosen by now, but their marks stay drawn until the rebuild below.
    EXPECT_THAT(spritesIn(grid, kNewMarkSprite), SizeIs(2));
    grid->updateInventory(true);
    EXPECT_THAT(spritesIn(grid, kNewMarkSprite), IsEmpty());

    // This is cell 2, the item without a row: choosing it clears the old marker and has nowhere to
    // draw a new one.
    tap({150, 150});
    EXPECT_THAT(spritesIn(grid, "ui/ui_227"), IsEmpty());

    closeOnSelection = true;
    grid->selectCellByUniqueIndex(items[0]);
    EXPECT_THAT(scene().getChildren(), IsEmpty());
}

TEST_F(GridTest, AStatGaugeShrinksLongNumbersAndGreysOut) {
    auto* gauge = hxLayerNpcStatGauage::make("ui/ui_175", "ui/ui_182", "ui/ui_210", false);
    const Label* value = GameDriver::find<Label>(gauge);
    EXPECT_EQ(value->getText(), "--");
    EXPECT_EQ(GameDriver::find<ProgressTimer>(gauge)->getPercentage(), 0);
    // The expected scales allow 9 per character in a width of 129, commas included. 12,345,678,901
    // has 14 characters, so 126, and fits; 15 characters need 135 and shrink to 129/135, and 17
    // need 153.
    const struct {
        long long value;
        float scale;
    } numbers[] = {
        {12'345'678'901, 1}, {123'456'789'012, 129.0f / (9.0f * 15)}, {1'234'567'890'123, 129.0f / (9.0f * 17)}};
    for (const auto& number : numbers) {
        gauge->setValue(number.value);
        EXPECT_EQ(value->getScale(), number.scale) << value->getText();
    }
    gauge->setValueFloat(1.5f);
    EXPECT_EQ(value->getText(), "1.50");
    // A short text must return to full size after a long one has shrunk the label.
    EXPECT_EQ(value->getScale(), 1);

    const hxGxSprite* plate = spritesIn(gauge, "ui/ui_175").at(0);
    gauge->setDisable();
    EXPECT_EQ(plate->getShader(), game.getGlProgramStateGreyScale());
    gauge->setEnable();
    EXPECT_EQ(plate->getShader(), game.getGlProgramStateNormalScale());
    EXPECT_EQ(value->getColor(), kWhite);
}

}  // namespace
