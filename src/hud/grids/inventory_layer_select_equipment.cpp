/*
 * Shows items of the player's inventory as icons, with their unique indices as ids. A selection
 * first goes through the base class to the listener; then the icon gets its marker and the item
 * loses its new flag.
 */
#include "hud/grids/inventory_layer_select_equipment.h"

#include "data/item_data.h"
#include "data/item_display.h"
#include "engine/ui/layout.h"
#include "progress/save.h"
#include "windows/dialogs/widget_builders.h"

using namespace platform;

namespace {

constexpr Vec2 kCellOffset{8, 0};
constexpr int kMarkerZ = 102;

void markAsSeen(long long uniqueIndex) {
    hxSave& save = *hxSave::getInstance();
    // A reference into the record, so clearing the flag changes the record itself. An item already
    // seen returns early and asks for no save.
    hxItemInventoryData& item = save.getGameProgressDataRef().getItemInventoryRef(uniqueIndex);
    if (!item.isNew()) return;
    item.setNew(false);
    save.reserveSaveGame();
}

}  // namespace

hxInventoryLayerSelectEquipment::hxInventoryLayerSelectEquipment() {
    // Set in the constructor because initInventory adds it to every hit rectangle.
    m_cellContentOffset = kCellOffset;
}

hxGxSprite* hxInventoryLayerSelectEquipment::makeCellBg(int index) {
    const hxGameProgressData& progress = playerRecord();
    const hxItemInventoryData& item = progress.getItemInventory(getCellId(index));
    const hxItemData row = item.getItemData();
    // A negative index stands for an item without a data row; its cell stays empty.
    if (row.index < 0) return nullptr;

    const std::string wearer = progress.getEquippedZombieId(item.uniqueIndex);
    hxGxSprite* icon = makeItemDataIcon(row, item.itemGrade, item.itemLevel, !wearer.empty(), wearer);
    if (item.isNew()) {
        ui::addSprite(icon, kNewMarkSprite, {.at = {99, 86}, .anchor = kAnchorTopRight, .scale = 0.8f, .z = 1});
    }
    return icon;
}

void hxInventoryLayerSelectEquipment::selectCell(int index, bool byTouch, const CVector2<float>& posInCell) {
    // The listener may remove the grid.
    const Retained<Node> self = this;
    hxInventoryCommonLayer::selectCell(index, byTouch, posInCell);
    // Checked after the listener has run, since it may have rebuilt the list with fewer cells.
    if (!isCell(index)) return;

    if (Node* icon = getCellBg(index)) {
        // Comes after the base call, which removes any marker present.
        setSelectionMarker(
            ui::addSprite(icon, "ui/ui_227", {.at = {-1, -1}, .anchor = kAnchorBottomLeft, .z = kMarkerZ}));
    }
    // Changes the record alone; the new mark on the icon stays until the picture is rebuilt.
    markAsSeen(getCellId(index));
}
