// The window through which a grid is seen and scrolled.
#pragma once

#include "engine/geometry.h"
#include "platform/render/color_layer.h"

class hxInventoryCommonLayer;

namespace platform {
class ScrollView;
}

class hxInventoryCommonScrollViewLayer : public platform::ColorLayer {
public:
    /// A holder of that size with the grid, whose cells must have been built, mounted in it.
    static hxInventoryCommonScrollViewLayer* make(const CVector2<float>& size, hxInventoryCommonLayer* grid);

    virtual void initInventory(const CVector2<float>& size);
    platform::ScrollView* getScrollView() const { return m_scrollView; }

private:
    platform::ScrollView* m_scrollView = nullptr;
};
