/*
 * Shows a row of tab buttons and, below it, one board list at a time. buildTabs makes the buttons
 * and ends in setPage; a press reaches setPage through menuCallback. The derived page supplies the
 * scroll view and the list through makeListView and makeList.
 */
#include "windows/manage/tabbed_page.h"

#include "data/string_manager.h"
#include "engine/logger.h"
#include "engine/screen.h"
#include "engine/ui/layout.h"
#include "hud/game_ui_bottom.h"
#include "hud/menu_box.h"
#include "windows/manage/window_common_manage_scroll_view.h"
#include "windows/manage/window_manage_common.h"

using namespace platform;

namespace {

constexpr float kTabPitch = 100;
constexpr int kTabBarZ = 101;

}  // namespace

void TabbedPage::buildTabs(std::span<const char* const> titleKeys) {
    const Size size = hxWindowCommonManageScrollView::getScrollViewSize();
    setAnchorPoint(kAnchorBottomLeft);
    setContentSize(size);
    // Has to be stored before setPage runs below, because the derived page's scroll view subtracts
    // this height in its initInventory.
    m_barHeight = static_cast<int>(kMenuBoxSide * g_defaultScale.y);

    auto* menu = create<Menu>();
    for (int tab = 0; tab < std::ssize(titleKeys); ++tab) {
        const Vec2 corner{kTabPitch * static_cast<float>(tab) * g_defaultScale.x, size.height + g_bottomMenuHeight};
        m_tabButtons.push_back(addMenuBox(menu, getText(titleKeys[tab]), tab, corner, g_defaultScale.x,
                                          [this](MenuItem* sender) { menuCallback(sender); }));
    }
    m_tabBar = create<Layer>();
    m_tabBar->addChild(menu);
    addChild(m_tabBar, kTabBarZ);
    setPage(m_selectedTab);
}

void TabbedPage::setPage(int tab) {
    m_selectedTab = tab;
    selectMenuBox(m_tabButtons, tab);

    if (m_listView) m_listView->removeFromParent();
    m_listView = makeListView();
    m_listView->initInventory();
    m_listView->addAboveBottomBar(this);
    // The list is made last, since its setRowCount reads the g_scrollViewSize that initInventory
    // has just set.
    m_listView->showList(makeList(tab));
}

void TabbedPage::menuCallback(MenuItem* sender) {
    // The button's z-order doubles as its tab index.
    const int tab = sender->getLocalZOrder();
    hxLogger::log(LogLevel::Debug, "%s::menuCallback click=%d", m_name, tab);
    if (!isTab(tab)) return;
    ui::playSound(ui::kSoundDing);
    setPage(tab);
}
