/*
 * Lays out the row of page buttons and replaces the page above it when another is chosen.
 * initGameUiBottom creates the buttons first, since setPage highlights one of them, and then opens
 * the page kept in g_selectedPage. A button tap reaches setPage directly through menuCallback. A
 * dialog's request goes through updateCurrentMenu instead and waits in m_pendingPage until update
 * carries it out. m_pageNode holds the page on display, which setPage removes before it builds the
 * next.
 */
#include "hud/game_ui_bottom.h"

#include <utility>

#include "battle/stage/game_progress.h"
#include "data/string_manager.h"
#include "engine/logger.h"
#include "engine/ui/layout.h"
#include "flow/game.h"
#include "hud/menu_box.h"
#include "platform/widgets/scroll_view.h"
#include "progress/save.h"
#include "windows/manage/window_common_manage_scroll_view.h"
#include "windows/manage/window_manage_adventure.h"
#include "windows/manage/window_manage_item.h"
#include "windows/manage/window_manage_main.h"
#include "windows/manage/window_manage_quest.h"
#include "windows/manage/window_manage_shop.h"
#include "windows/manage/window_manage_zombie.h"

using namespace platform;

namespace {

constexpr int kPageZ = 100;
constexpr int kButtonRowZ = 101;

// Indexed by page number, so the order has to match BottomPage.
constexpr std::array<const char*, kBottomPageCount> kTitleKeys = {
    "msg_menu_main", "msg_menu_zombie", "msg_menu_quest", "msg_menu_item", "msg_menu_adventure", "msg_menu_shop",
};
constexpr float kButtonGap = 2.5f;

constexpr Vec2 kNewMarkCorner{94, 94};
constexpr float kNewMarkScale = 0.8f;
constexpr int kNewMarkZ = 1;

// The stored position is used up by the exchange, so it applies to one build and later visits to
// the page start without it.
void restoreZombieScrollPosition(ScrollView& view) {
    if (g_zombieScrollVerticalPosition <= 0) return;
    view.jumpToPercent(std::exchange(g_zombieScrollVerticalPosition, kNoScrollPosition));
}

}  // namespace

hxGameUiBottom::hxGameUiBottom() {
    g_gameUiBottom = this;
}

void hxGameUiBottom::initGameUiBottom() {
    initBottomMenu();
    initHeroMenu();
    setPage(g_selectedPage);
    updateNewMark(0);
    scheduleUpdate();
}

void hxGameUiBottom::initBottomMenu() {
    // The buttons are square, and fill the window's width with the gaps between them.
    const float gap = kButtonGap * ui::scale();
    // With a window 640 wide and a UI scale of 1, five gaps take 12.5, which leaves about 104.6
    // for each of the six buttons. Dividing by kMenuBoxSide turns that side into a scale.
    const float scale = (ui::windowSize().width - (kBottomPageCount - 1) * gap) / kBottomPageCount / kMenuBoxSide;
    const float side = kMenuBoxSide * scale;
    g_bottomMenuHeight = side;

    auto* menu = create<Menu>();
    for (int page = 0; page < kBottomPageCount; ++page) {
        // The corner is the button's top left, hence y equals the side. The page number goes along
        // as the menu id that menuCallback reads back.
        const Vec2 corner{static_cast<float>(page) * (gap + side), side};
        m_buttons[page] = addMenuBox(menu, getText(kTitleKeys[page]), page, corner, scale,
                                     [this](MenuItem* sender) { menuCallback(sender); });
    }
    m_itemMark = NewMark(m_buttons[static_cast<int>(BottomPage::Item)], kNewMarkCorner, kNewMarkScale, kNewMarkZ);
    m_buttonLayer = create<Layer>();
    m_buttonLayer->addChild(menu);
    addChild(m_buttonLayer, kButtonRowZ);
}

void hxGameUiBottom::menuCallback(MenuItem* sender) {
    const int id = sender->getLocalZOrder();
    hxLogger::log(LogLevel::Debug, "hxGameUiBottom::menuCallback click=%d", id);
    // The id is checked before the cast, so setPage never gets a value outside the enum from here.
    if (id < 0 || id >= kBottomPageCount) return;
    ui::playSound(ui::kSoundDing);
    setPage(static_cast<BottomPage>(id));
}

void hxGameUiBottom::setPage(BottomPage page) {
    // m_page serves this bar's own checks, while the global outlives it and tells the next bar
    // where to start.
    m_page = g_selectedPage = page;
    selectMenuBox(m_buttons, static_cast<int>(page));

    // The pointer is cleared before the node is removed, so it never refers to a page that is
    // gone. Choosing the page already shown passes through here too and rebuilds it.
    if (m_pageNode) std::exchange(m_pageNode, nullptr)->removeFromParent();
    showPage(page);
}

void hxGameUiBottom::showPage(BottomPage page) {
    switch (page) {
        case BottomPage::Main: showBoardList<hxWindowManageMain>(); break;
        case BottomPage::Zombie: restoreZombieScrollPosition(showBoardList<hxWindowManageZombie>()); break;
        case BottomPage::Quest: showBoardList<hxWindowManageQuest>(); break;
        case BottomPage::Item: showTabs(&hxWindowManageItem::initItemMenu); break;
        case BottomPage::Adventure: showTabs(&hxWindowManageAdventure::initAdventureMenu); break;
        case BottomPage::Shop: showTabs(&hxWindowManageShop::initShopMenu); break;
    }
}

// The frame, not the list inside it, becomes the current page. The scroll view is handed back
// after the list is in place, so a restored percentage refers to the filled content.
template <class Page>
ScrollView& hxGameUiBottom::showBoardList() {
    auto* frame = create<hxWindowCommonManageScrollView>();
    frame->initInventory();
    frame->addAboveBottomBar(this);
    m_pageNode = frame;

    auto* page = create<Page>();
    page->initManage();
    frame->showList(page);
    return *frame->getScrollView();
}

// Each container names its build method differently, so the caller passes it as a member pointer.
// It runs before the container joins the bar.
template <class Container>
void hxGameUiBottom::showTabs(void (Container::*build)()) {
    auto* container = create<Container>();
    (container->*build)();
    addChild(container, kPageZ);
    m_pageNode = container;
}

void hxGameUiBottom::updateCurrentMenu(BottomPage page) {
    // A request for a page that is not shown can be dropped, because that page is built anew on
    // its next visit. Several requests within one frame lead to a single rebuild.
    if (page == m_page && (page == BottomPage::Zombie || page == BottomPage::Item)) m_pendingPage = page;
}

void hxGameUiBottom::update(float dt) {
    updateHeroMenu(dt);
    updateNextSetPage(dt);
    updateNewMark(dt);
}

void hxGameUiBottom::updateNextSetPage(float /*dt*/) {
    if (!m_pendingPage) return;
    setPage(*m_pendingPage);
    m_pendingPage.reset();
}

void hxGameUiBottom::updateNewMark(float dt) {
    // The timer limits how often the inventory is searched for new items.
    if (m_newMarkTimer.isDue(dt)) m_itemMark.setShown(playerRecord().isExistNewItem());
}

int hxGameUiBottom::getClickedHeroIcon(const Vec2& point) const {
    for (int hero = 0; hero < kHeroIconCount; ++hero) {
        if (m_heroIconRects[hero].contains(point)) return hero;
    }
    return kNoHeroIcon;
}

void hxGameUiBottom::spawnHeroZombie(int hero) {
    hxGame::getInstance()->getCurrentGameProgress()->spawnHeroZombie(hero);
}

void refreshZombiePage() {
    if (!g_gameUiBottom) return;
    // Copied before the request is made, since the rebuild in a later update takes its position
    // from this variable.
    g_zombieScrollVerticalPosition = g_clickedZombieScrollVerticalPosition;
    g_gameUiBottom->updateCurrentMenu(BottomPage::Zombie);
}
