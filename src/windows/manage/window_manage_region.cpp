/*
 * Puts the scaled world map on the page and sizes the page to fit it.
 */
#include "windows/manage/window_manage_region.h"

#include <algorithm>

#include "engine/screen.h"
#include "engine/ui/layout.h"

using namespace platform;

void hxWindowManageRegion::initManage() {
    hxWindowManageCommon::initManage();
    // The map is drawn as wide as the design screen is high.
    const float scale = g_defaultScale.x * kDesignWidth / kDesignHeight;
    const Node* map = ui::addSprite(this, "ui/world_map", {.anchor = kAnchorTopLeft, .scale = scale});

    const Size mapSize = map->getContentSize();
    // At least as high as the view: a map 400 high in a view of 600 gives a page of 600.
    const float height = std::max(g_scrollViewSize.height, mapSize.height * scale);
    setContentSize({mapSize.width * scale, height});
    setAnchorPoint(kAnchorTopLeft);
    // With the anchor at the top left, this puts the lower edge at 0.
    setPosition(0, height);
}
