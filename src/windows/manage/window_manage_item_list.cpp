/*
 * Lists the items of one equipment type and levels them up. A board's index is its position in the
 * sorted id list, and the item is looked up by that id whenever it is needed. Redraws work on a
 * local item, while clicks and upgrades take a reference, so that their changes reach the player
 * record.
 */
#include "windows/manage/window_manage_item_list.h"

#include "battle/unit/default_object.h"
#include "data/item_data.h"
#include "data/item_display.h"
#include "engine/logger.h"
#include "engine/ui/layout.h"
#include "flow/achievement_manager.h"
#include "hud/game_ui_bottom.h"
#include "hud/z_order.h"
#include "windows/dialogs/game/window_item_info.h"
#include "windows/manage/page_records.h"

using namespace platform;

namespace {

constexpr int kNoZombieKind = -1;
constexpr ui::Placement kIconPlacement{.at = {10, 92}, .anchor = kAnchorLeft, .scale = 0.8f};
constexpr ui::Placement kNewMarkPlacement{.at = {99, 86}, .anchor = kAnchorTopRight, .scale = 0.8f, .z = 1};

}  // namespace

void hxWindowManageItemList::initItem(EquipType equipType) {
    m_itemIds = playerRecord().getItemInventoryUniqueIndexHasEquipType(equipType);
    // The ids must be in their final order before any board is made, since boards find their item
    // by position.
    sortItemList(m_itemIds, kNoZombieKind);

    const int count = static_cast<int>(m_itemIds.size());
    setRowCount(count);
    initRequireAssets(count);
    for (int board = 0; board < count; ++board)
        makeItemBoard(board);
    updateBoard();
}

void hxWindowManageItemList::makeItemBoard(int board) {
    // Adds an empty slot for this board, which the first redraw fills. Boards must be made in
    // ascending order to keep slot and board index equal.
    m_itemIcons.push_back(nullptr);
    initCommonBoard(addBoardSprite(board), board);
}

void hxWindowManageItemList::updateBoard() {
    for (int board = 0; board < getBoardCount(); ++board)
        updateItemInfo(board);
}

void hxWindowManageItemList::updateItemInfo(int board) {
    hxItemInventoryData item = playerRecord().getItemInventory(m_itemIds[board]);
    const hxItemData row = item.getItemData();
    // An item without a valid data row leaves its board as it is.
    if (row.index < 0) return;
    item.updateItemData();

    const bool maxed = row.isMaxLevel(item.itemGrade, item.itemLevel);
    m_maxLevelFlags[board] = maxed;
    setLevel(item.itemLevel, maxed ? kNoNextLevel : item.itemLevel + 1, board);
    setDesc(item.getDesc(false), board);
    updateItemIcon(board, row, item);
    updateItemUpgradeInfo(board, row, item);
}

void hxWindowManageItemList::updateItemIcon(int board, const hxItemData& row, const hxItemInventoryData& item) {
    Node*& icon = m_itemIcons[board];
    // The icon is built anew on each redraw, so the old one has to go or the two would lie on top
    // of each other.
    if (icon) icon->removeFromParent();

    // An empty id means that no zombie wears the item.
    const std::string wearer = playerRecord().getEquippedZombieId(item.uniqueIndex);
    icon = makeItemDataIcon(row, item.itemGrade, item.itemLevel, !wearer.empty(), wearer);
    if (item.isNew()) ui::addSprite(icon, kNewMarkSprite, kNewMarkPlacement);
    ui::place(m_boards[board].boardSprite, icon, kIconPlacement);
}

void hxWindowManageItemList::updateItemUpgradeInfo(int board, const hxItemData& row, const hxItemInventoryData& item) {
    // The price is that of the level to be reached: an item at level 4 asks for the cost of level
    // 5.
    updateCommonButton(board, UiButton::LevelUp, row.getUpgradeAsset(item.itemGrade, item.itemLevel + 1), "", true);
}

void hxWindowManageItemList::checkAndRemoveNewMark(int board, bool refresh, bool save) {
    hxItemInventoryData& item = playerRecord().getItemInventoryRef(m_itemIds[board]);
    // Stops here for an item already seen, which spares a save and a redraw on every further
    // click.
    if (!item.isNew()) return;
    item.setNew(false);
    if (save) hxSave::getInstance()->reserveSaveGame();
    if (refresh) updateItemInfo(board);
}

void hxWindowManageItemList::clickBoard(int board, const CVector2<float>& point) {
    // A click anywhere on the board clears the mark; only one on the icon goes on to open the
    // dialog.
    checkAndRemoveNewMark(board, /*refresh=*/true, /*save=*/true);
    if (!isOnIcon(point)) return;
    hxLogger::log(LogLevel::Debug, "hxWindowManageItemList::clickBoard click icon %d", board);
    ui::playSound(ui::kSoundDing);
    hxWindowItemInfo::make(g_gameUiBottom.get(), kDialogZ, m_itemIds[board]);
}

void hxWindowManageItemList::doBoardAction(int board) {
    hxItemInventoryData& item = playerRecord().getItemInventoryRef(m_itemIds[board]);
    if (item.getItemData().index < 0) return;
    // Neither refreshes nor saves, because both are done once at the end of this method.
    checkAndRemoveNewMark(board, /*refresh=*/false, /*save=*/false);
    ui::playSound(ui::kSoundDing);

    ++item.itemLevel;
    ++hxSave::getInstance()->getGamePlayStaticsRef().total_upgrade_item;
    hxAchievementManager::getInstance()->updateAchievementProgress(true);
    // A sale refunds a share of this.
    for (Asset slot : kAssetSlots)
        item.upgradeUseAsset.addValue(slot, m_boards[board].cost.getValue(slot));

    // Comes after the sum above, as the redraw moves the button on to the next level's price.
    updateItemInfo(board);
    hxDefaultObject::sendExistZombieToUpgradedMessage(playerRecord().getEquippedZombieIndex(item.uniqueIndex));
    hxSave::getInstance()->reserveSaveGame();
}
