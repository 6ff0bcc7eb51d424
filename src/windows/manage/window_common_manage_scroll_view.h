// The transparent layer that holds the vertical scroll view in which a board list lives, and its shorter variants for
// the pages that have a tab bar on top.
#pragma once

#include "platform/render/color_layer.h"

namespace platform {
class ScrollView;
}

class hxWindowManageCommon;

// The heights of the tab bars in pixels.
inline int g_ItemMenuHeight = 0;
inline int g_adventureMenuHeight = 0;
inline int g_shopMenuHeight = 0;

class hxWindowCommonManageScrollView : public platform::ColorLayer {
public:
    // The room that the screen leaves for a page between the battle and the bottom bar.
    static platform::Size getScrollViewSize();

    // Builds the scroll view. Lists size themselves by it, so this comes before they are filled.
    virtual void initInventory();
    platform::ScrollView* getScrollView() const { return m_scrollView; }

    // Stands the layer on the bottom bar, as a child of `parent`.
    void addAboveBottomBar(platform::Node* parent);
    // Puts a filled list into the scroll view.
    void showList(hxWindowManageCommon* list);

protected:
    void initBelowTabBar(int tabBarHeight);

private:
    void setViewSize(platform::Size size);

    platform::ScrollView* m_scrollView = nullptr;
};

class hxWindowCommonManageScrollViewItem : public hxWindowCommonManageScrollView {
public:
    void initInventory() override { initBelowTabBar(g_ItemMenuHeight); }
};

class hxWindowCommonManageScrollViewAdventure : public hxWindowCommonManageScrollView {
public:
    void initInventory() override { initBelowTabBar(g_adventureMenuHeight); }
};

class hxWindowCommonManageScrollViewShop : public hxWindowCommonManageScrollView {
public:
    void initInventory() override { initBelowTabBar(g_shopMenuHeight); }
};
