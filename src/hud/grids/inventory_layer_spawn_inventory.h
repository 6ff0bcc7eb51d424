// The zombie kinds that can be taken into a dungeon, with a mark on the chosen ones. The ids are zombie kinds. A change
// of the choice shows after the next `updateInventory`.
#pragma once

#include "hud/grids/inventory_common_layer.h"

class hxInventoryLayerSpawnInventory : public hxInventoryCommonLayer {
public:
    /// Before `initInventory`; until then no kind is marked.
    void initDungeon(int dungeonId) { m_dungeonId = dungeonId; }

protected:
    hxGxSprite* makeCellBg(int index) override;

private:
    int m_dungeonId = -1;
};
