// The owned items that a zombie could wear, with a frame around the selected one. The ids are the items' unique
// indexes. Selecting an item counts as having seen it.
#pragma once

#include "hud/grids/inventory_common_layer.h"

class hxInventoryLayerSelectEquipment : public hxInventoryCommonLayer {
public:
    hxInventoryLayerSelectEquipment();

    void selectCell(int index, bool byTouch, const CVector2<float>& posInCell) override;

protected:
    /// Null for an item that the item sheet lacks.
    hxGxSprite* makeCellBg(int index) override;
};
