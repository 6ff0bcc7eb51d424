/*
 * Builds each cell from the player's upgrade record for that zombie kind, and lays the mark over
 * the icon only when a dungeon is set and its saved progress has the kind chosen.
 */
#include "hud/grids/inventory_layer_spawn_inventory.h"

#include "engine/ui/layout.h"
#include "progress/save.h"

using namespace platform;

hxGxSprite* hxInventoryLayerSpawnInventory::makeCellBg(int index) {
    const int kind = static_cast<int>(getCellId(index));
    const hxGameProgressData& progress = playerRecord();
    hxGxSprite* icon = progress.zombieUpgradeData[kind].getIcon(kind, /*showStars=*/true);
    if (icon && m_dungeonId >= 0 && progress.dungeonProgressData[m_dungeonId].isSpawnZombie(kind)) {
        ui::addSprite(icon, "ui/z_select", {.at = {91, 91}, .anchor = kAnchorCentre, .scale = 1.1f, .z = 1});
    }
    return icon;
}
