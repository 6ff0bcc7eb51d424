#include "windows/manage/tabbed_page.h"

#include "data/string_manager.h"
#include "engine/logger.h"
#include "engine/screen.h"
#include "engine/ui/layout.h"
#include "hud/game_ui_bottom.h"
#include "windows/manage/window_common_manage_scroll_view.h"
#include "windows/manage/window_manage_common.h"

using namespace platform;

namespace {

constexpr char kTabFile[] = "playui/bottom_menu.png";
constexpr float kTabSize = 96;
constexpr float kTabPitch = 100;
constexpr Color3B kIdleTint{127, 127, 127};
constexpr int kTabBarZ = 101;

Node* makeTabImage(const std::string& title, Color3B tint) {
    auto* plate = create<Sprite>(kTabFile);
    if (!plate) plate = create<Sprite>();
    plate->setColor(tint);
    ui::addLabel(plate, title, {.size = getMenuBoxFontSize(title), .align = HAlign::Center},
                 {.at = {kTabSize / 2, kTabSize / 2}, .anchor = kAnchorCentre});
    return plate;
}

}  // namespace

void TabbedPage::buildTabs(std::span<const char* const> titleKeys) {
    const Size size = hxWindowCommonManageScrollView::getScrollViewSize();
    setAnchorPoint(kAnchorBottomLeft);
    setContentSize(size);
    m_barHeight = static_cast<int>(kTabSize * g_defaultScale.y);

    auto* menu = create<Menu>();
    for (int tab = 0; tab < std::ssize(titleKeys); ++tab) {
        const std::string& title = getText(titleKeys[tab]);
        const Vec2 corner{kTabPitch * static_cast<float>(tab) * g_defaultScale.x, size.height + g_bottomMenuHeight};
        MenuItem* button = makeMenu(
            menu, makeTabImage(title, kIdleTint), makeTabImage(title, kWhite), makeTabImage(title, kIdleTint), tab,
            corner, [this](MenuItem* sender) { menuCallback(sender); }, false);
        button->setScale(g_defaultScale.x);
        m_tabButtons.push_back(button);
    }
    addChild(menu, kTabBarZ);
    setPage(m_selectedTab);
}

void TabbedPage::setPage(int tab) {
    m_selectedTab = tab;
    for (MenuItem* button : m_tabButtons)
        button->unselected();
    m_tabButtons[tab]->selected();

    if (m_listView) m_listView->removeFromParent();
    m_listView = makeListView();
    m_listView->initInventory();
    m_listView->addAboveBottomBar(this);
    m_listView->showList(makeList(tab));
}

void TabbedPage::menuCallback(MenuItem* sender) {
    const int tab = sender->getLocalZOrder();
    hxLogger::log(LogLevel::Debug, "%s::menuCallback click=%d", m_name, tab);
    ui::playSound(ui::kSoundDing);
    setPage(tab);
}
