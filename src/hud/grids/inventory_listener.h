// How a dialog learns that a cell of its grid was selected.
#pragma once

#include "engine/geometry.h"
#include "platform/base/weak.h"

class hxInventoryCommonLayer;

class hxInventoryListener : public virtual platform::Trackable {
public:
    /// `posInCell` is measured from the cell's lower-left corner in the grid's pixels, and is (-1, -1) unless
    /// `byTouch`. The listener may rebuild or remove the grid.
    virtual void selectInventory(hxInventoryCommonLayer* grid, int cellIndex, bool byTouch,
                                 const CVector2<float>& posInCell) = 0;
};
