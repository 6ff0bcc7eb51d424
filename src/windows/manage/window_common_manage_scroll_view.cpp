/*
 * Sizes the scroll view to the room between the bottom bar and the battlefield, and publishes that
 * size in g_scrollViewSize for the lists. A page calls initInventory, then addAboveBottomBar, and
 * finally showList with a filled list.
 */
#include "windows/manage/window_common_manage_scroll_view.h"

#include "engine/screen.h"
#include "engine/ui/layout.h"
#include "hud/game_ui_bottom.h"
#include "hud/play_layout.h"
#include "platform/widgets/scroll_view.h"
#include "windows/manage/window_manage_common.h"

using namespace platform;

namespace {

constexpr int kPageZ = 100;

}  // namespace

Size hxWindowCommonManageScrollView::getScrollViewSize() {
    const float scale = g_defaultScale.x;
    return {kDesignWidth * g_fillScale.x, getFieldLineY() - kGroundDepth * scale - g_bottomMenuHeight};
}

void hxWindowCommonManageScrollView::initInventory() {
    setAnchorPoint(kAnchorBottomLeft);
    m_scrollView = ui::place(this, create<ScrollView>(), {.anchor = kAnchorTopLeft});
    setViewSize(getScrollViewSize());
}

void hxWindowCommonManageScrollView::initBelowTabBar(int tabBarHeight) {
    // The qualified name bypasses the virtual call. The overrides of initInventory call this
    // method, so a plain call would recurse without end.
    hxWindowCommonManageScrollView::initInventory();
    setViewSize({g_scrollViewSize.width, g_scrollViewSize.height - static_cast<float>(tabBarHeight)});
}

void hxWindowCommonManageScrollView::setViewSize(Size size) {
    g_scrollViewSize = size;
    setContentSize(size);
    m_scrollView->setContentSize(size);
    // The scroll view is anchored at its top left, so it has to move whenever the height changes.
    m_scrollView->setPosition(0, size.height);
}

void hxWindowCommonManageScrollView::addAboveBottomBar(Node* parent) {
    ui::place(parent, this, {.at = {0, g_bottomMenuHeight}, .anchor = kAnchorTopLeft, .z = kPageZ});
}

void hxWindowCommonManageScrollView::showList(hxWindowManageCommon* list) {
    m_scrollView->addContent(list);
    list->setScrollView(m_scrollView);
    setContentSize(list->getContentSize());
    m_scrollView->setInnerContainerSize(list->getContentSize());
}
