/*
 * Mounts a grid in a scroll view and ties the two together: the view takes its scrolling range
 * from the grid's size, and the grid gets the view to test its touches against.
 */
#include "hud/grids/inventory_common_scroll_view_layer.h"

#include "engine/ui/layout.h"
#include "hud/grids/inventory_common_layer.h"
#include "platform/widgets/scroll_view.h"

using namespace platform;

hxInventoryCommonScrollViewLayer* hxInventoryCommonScrollViewLayer::make(const CVector2<float>& size,
                                                                         hxInventoryCommonLayer* grid) {
    auto* holder = create<hxInventoryCommonScrollViewLayer>();
    holder->initInventory(size);
    holder->m_scrollView->addContent(grid);
    // Read once, so a grid that is later rebuilt to another size needs this set again through
    // getScrollView.
    holder->m_scrollView->setInnerContainerSize(grid->getContentSize());
    grid->setScrollView(holder->m_scrollView);
    return holder;
}

void hxInventoryCommonScrollViewLayer::initInventory(const CVector2<float>& size) {
    setAnchorPoint(kAnchorBottomLeft);
    setContentSize({size.x, size.y});
    // Has to exist before make can add the grid to it.
    m_scrollView = ui::place(this, create<ScrollView>(), {.anchor = kAnchorBottomLeft});
    m_scrollView->setContentSize(getContentSize());
}
