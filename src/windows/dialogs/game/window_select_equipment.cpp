/*
 * Lists the owned items of one equipment type in a grid and lets the player equip, release or
 * level the selected one. Choosing a tab loads and sorts its items, builds a new grid, then
 * redraws the explanation and the buttons. The grid reports a chosen cell to selectInventory,
 * which stores the item's id, and the click handlers act on that id. A completed action ends in
 * showChange, which renews the grid, asks for a save and notes that something changed for
 * closeWindow.
 */
#include "windows/dialogs/game/window_select_equipment.h"

#include "battle/unit/default_object.h"
#include "data/item_data.h"
#include "data/item_display.h"
#include "data/string_manager.h"
#include "flow/achievement_manager.h"
#include "hud/game_ui_bottom.h"
#include "hud/grids/inventory_common_scroll_view_layer.h"
#include "hud/grids/inventory_layer_select_equipment.h"
#include "hud/menu_box.h"
#include "hud/modal_frame.h"
#include "progress/save.h"
#include "windows/dialogs/game/window_zombie_info.h"
#include "windows/dialogs/widget_builders.h"

using namespace platform;

namespace {

constexpr char kName[] = "hxWindowSelectEquipment";

constexpr Vec2 kPlateCorner{20, 398};  // On the frame.
constexpr float kPlateScaleX = 0.877f;
constexpr float kTabSide = 88;
constexpr float kTabRisePixels = 26;
constexpr Vec2 kMarkCorner{94, 94};
constexpr float kMarkScale = 0.8f;
constexpr Vec2 kCellSize{110, 104};
constexpr Vec2 kGridSize{551, 230};
constexpr Vec2 kCostTagCorner{602, 22};  // In the explanation box.
constexpr float kEquipButtonX = 245;
constexpr float kLevelUpButtonX = 435;

bool isAtMaxLevel(const hxItemInventoryData& item) {
    return item.getItemData().isMaxLevel(item.itemGrade, item.itemLevel);
}

}  // namespace

// The order matters: selectSubMenu marks a tab and writes into the explanation box, so both must
// exist before it runs.
void hxWindowSelectEquipment::initWindow(int kind, EquipType type, hxWindowZombieInfo* zombieInfo) {
    m_kind = kind;
    m_zombieInfo = zombieInfo;
    initFrame();
    ui::addSprite(m_bg.get(), "ui/ui_226", {.at = kPlateCorner, .anchor = kAnchorTopLeft})->setScaleX(kPlateScaleX);
    addCancelButton();
    addExplanationWindow("");
    initSubMenus();
    selectSubMenu(type);
    updateNewMark(0);
    scheduleUpdate();
}

void hxWindowSelectEquipment::closeWindow() {
    // Closing may destroy the dialog, so what the page needs to know is taken first.
    const bool hasChanged = m_hasChanged;
    hxWindowCommon::closeWindow();
    if (hasChanged) refreshZombiePage();
}

void hxWindowSelectEquipment::initSubMenus() {
    auto* menu = create<Menu>();
    addChild(menu, kButtonMenuZ);
    for (int tab = 0; tab < kEquipTypeCount; ++tab) {
        // The rise is added outside fromFrame, so it does not go through that conversion. Tab 2
        // starts at 88 * 2 = 176 on the frame.
        const Vec2 corner = fromFrame(kTabSide * static_cast<float>(tab), 0) + Vec2{0, kTabRisePixels};
        // The tab's index is also its button id, which menuCallback casts back to an EquipType.
        // The action ids start at 2000 to stay clear of these.
        m_tabs[tab] =
            addMenuBox(menu, getText("title_item_sub_" + std::to_string(tab)), tab, corner,
                       ui::scale() * kTabSide / kMenuBoxSide, onClick(kName, &hxWindowSelectEquipment::menuCallback));
        m_newMarks[tab] = NewMark(m_tabs[tab], kMarkCorner, kMarkScale, 1);
    }
}

void hxWindowSelectEquipment::selectSubMenu(EquipType type) {
    m_type = type;
    // Cleared before the grid is built, because building it selects the first cell. A type without
    // items keeps kNoItem, which gives an empty explanation and no buttons.
    m_selectedItem = kNoItem;
    selectMenuBox(m_tabs, static_cast<int>(type));
    initSubmenuItemList();
    updateCurrentItemExplanation();
    updateButtons();
}

void hxWindowSelectEquipment::initSubmenuItemList() {
    m_items = playerRecord().getItemInventoryUniqueIndexHasEquipType(m_type);
    // The grid shows the items in this order and selectInventory uses a cell's index directly in
    // m_items, so the list must not be reordered once the grid is built.
    sortItemList(m_items, m_kind);
    initScrollView();
}

void hxWindowSelectEquipment::initScrollView() {
    const float scale = ui::scale();
    m_grid = create<hxInventoryLayerSelectEquipment>();
    // Five cells of 110 take 550 of the 551 in width, and two rows of 104 take 208 of the 230 in
    // height.
    m_grid->initInventory({.columns = 5, .minRows = 2}, scale, kCellSize * scale, hxInventoryCommonLayer::kFitCells,
                          kGridSize * scale, m_items);
    // Set before the first cell is selected, so that the selection can be reported to this dialog.
    m_grid->setListener(this);
    m_grid->selectCell(0, false, hxInventoryCommonLayer::kNoTouch);

    // By now m_grid points to the new grid, so removing the old holder leaves no pointer to the
    // old one here.
    if (m_gridHolder) m_gridHolder->removeFromParent();
    m_gridHolder =
        ui::place(this, hxInventoryCommonScrollViewLayer::make(kGridSize * scale, m_grid), {.at = fromFrame(34, -322)});
}

void hxWindowSelectEquipment::selectInventory(hxInventoryCommonLayer* /*grid*/, int cellIndex, bool byTouch,
                                              const CVector2<float>& /*posInCell*/) {
    // A negative index stands for no cell, and the earlier selection stays. Selections made by
    // code rather than by touch are silent.
    if (cellIndex < 0) return;
    if (byTouch) ui::playSound(ui::kSoundDing);
    m_selectedItem = m_items[cellIndex];
    updateCurrentItemExplanation();
    updateButtons();
}

void hxWindowSelectEquipment::updateCurrentItemExplanation() {
    // The old tag goes first, since the early returns below add no new one.
    if (const auto tag = std::exchange(m_costTag, nullptr)) tag->removeFromParent();
    if (m_selectedItem == kNoItem) return setExplanationWindow("");

    // This is a copy, so refreshing its data for the text leaves the record as it was.
    hxItemInventoryData item = playerRecord().getItemInventory(m_selectedItem);
    item.updateItemData();
    setExplanationWindow(item.getDesc(true));
    if (isAtMaxLevel(item)) return;

    // The price is that of the level to be reached: an item at level 4 is priced for level 5.
    // clickLevelUp pays this stored value, so it must belong to the selected item.
    m_levelUpCost = item.getItemData().getUpgradeAsset(item.itemGrade, item.itemLevel + 1);
    if (hxGxSprite* tag = makeRequireAssetLayer(m_levelUpCost, "")) {
        m_costTag = ui::place(m_explanationBox.get(), tag, {.at = kCostTagCorner, .anchor = kAnchorBottomRight});
    }
}

void hxWindowSelectEquipment::updateButtons() {
    if (m_buttons) m_buttons->removeFromParent();
    m_buttons = create<Layer>();
    addChild(m_buttons.get(), kButtonMenuZ);
    if (m_selectedItem == kNoItem) return;

    const MenuCallback callback = onClick(kName, &hxWindowSelectEquipment::menuCallback);
    // With a negative kind there is no zombie to dress, and the level button stands alone.
    if (m_kind >= 0) {
        // This one looks the same in every state.
        const bool isWorn = playerRecord().zombieUpgradeData[m_kind].isEquippedItem(m_selectedItem);
        ui::addButton(m_buttons.get(), makeNormalButton(isWorn ? NormalButton::Release : NormalButton::Equip),
                      isWorn ? kRelease : kEquip, callback,
                      {.at = fromFrame(kEquipButtonX, getCommonButtonY()), .scale = ui::scale(), .z = kButtonMenuZ});
    }
    addBottomButton(NormalButton::LevelUp, kLevelUp, kLevelUpButtonX, callback, m_buttons.get())
        ->setEnabled(!isAtMaxLevel(playerRecord().getItemInventory(m_selectedItem)));
}

void hxWindowSelectEquipment::updateNewMark(float dt) {
    // The timer spares the inventory a search for new items on every frame.
    if (!m_newMarkTimer.isDue(dt)) return;
    for (int tab = 0; tab < kEquipTypeCount; ++tab) {
        m_newMarks[tab].setShown(playerRecord().isExistNewItemHasEquipType(static_cast<EquipType>(tab)));
    }
}

// The three actions have buttons only while an item is selected.
void hxWindowSelectEquipment::menuCallback(int id) {
    switch (id) {
        case kLevelUp: return clickLevelUp();
        case kGradeUp: return clickGradeUp();
        case kEquip: return clickEquip();
        case kRelease: return clickRelease();
        default: ui::playSound(ui::kSoundDing); selectSubMenu(static_cast<EquipType>(id));
    }
}

void hxWindowSelectEquipment::clickLevelUp() {
    hxItemInventoryData& item = playerRecord().getItemInventoryRef(m_selectedItem);
    // An item without a row in the item sheet is left alone before anything is paid.
    if (item.getItemData().index < 0) return;
    if (!hxSave::getInstance()->isCanUseAsset(m_levelUpCost)) return ui::playSound(ui::kSoundRefused);

    hxSave::getInstance()->useAsset(m_levelUpCost);
    // The item keeps a running total of what was spent on it: steps costing 100 and then 150 add
    // up to 250.
    for (const Asset slot : kAssetSlots) {
        item.upgradeUseAsset.addValue(slot, m_levelUpCost.getValue(slot));
    }
    ++item.itemLevel;
    ++playerRecord().gamePlayStatistics.total_upgrade_item;
    hxAchievementManager::getInstance()->updateAchievementProgress(true);
    showChange(playerRecord().getEquippedZombieIndex(m_selectedItem));
}

void hxWindowSelectEquipment::clickEquip() {
    // Read before the item is taken off, because afterwards the record no longer tells who wore
    // it.
    const int formerWearer = playerRecord().getEquippedZombieIndex(m_selectedItem);
    if (playerRecord().isEquippedItem(m_selectedItem)) playerRecord().unequipItem(m_selectedItem);
    playerRecord().equipItemToZombie(m_kind, static_cast<int>(m_type), m_selectedItem);
    ui::playSound(ui::kSoundClick);
    // showChange tells just the new wearer. If an item moves from kind 2 to kind 5, kind 2 is told
    // here and kind 5 there.
    if (formerWearer >= 0) hxDefaultObject::sendExistZombieToUpgradedMessage(formerWearer);
    showChange(m_kind);
}

void hxWindowSelectEquipment::clickRelease() {
    playerRecord().unequipItem(m_selectedItem);
    ui::playSound(ui::kSoundDing);
    // The release button appears when m_kind itself wears the item, so that is the kind affected.
    showChange(m_kind);
}

void hxWindowSelectEquipment::showChange(int affectedKind) {
    m_grid->updateInventory(true);  // Selecting the item again renews its text and its buttons.
    hxSave::getInstance()->reserveSaveGame();
    hxDefaultObject::sendExistZombieToUpgradedMessage(affectedKind);
    m_hasChanged = true;
    if (m_zombieInfo) m_zombieInfo->updateZombieInfo();
}
