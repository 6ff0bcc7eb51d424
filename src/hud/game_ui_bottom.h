// The row of page buttons at the foot of the play screen, and the page above it. A page is built anew whenever it is
// shown. The pages open their dialogs and popups on this bar.
#pragma once

#include <array>
#include <optional>

#include "hud/new_mark.h"
#include "platform/scene/layer.h"

namespace platform {
class MenuItem;
class ScrollView;
}  // namespace platform

// In the order of the buttons, whose menu ids these are.
enum class BottomPage { Main, Zombie, Quest, Item, Adventure, Shop };
inline constexpr int kBottomPageCount = 6;

class hxGameUiBottom : public platform::Layer {
public:
    static constexpr int kNoHeroIcon = -1;

    hxGameUiBottom();

    void initGameUiBottom();
    void update(float dt) override;

    void setPage(BottomPage page);
    // Has the zombie or the item page rebuilt, if it is the one shown. That waits for the next frame, so that the
    // dialog that asks can finish first.
    void updateCurrentMenu(BottomPage page);
    // The scroll view of the first three pages, the tab container of the others.
    platform::Node* getCurrentPage() const { return m_pageNode; }
    void menuCallback(platform::MenuItem* sender);

    int getClickedHeroIcon(const platform::Vec2& point) const;
    void spawnHeroZombie(int hero);

private:
    static constexpr int kHeroIconCount = 6;

    void initBottomMenu();
    // The bar has no row of heroes to build or to refresh.
    void initHeroMenu() {}
    void updateHeroMenu(float /*dt*/) {}

    void updateNextSetPage(float dt);
    void updateNewMark(float dt);

    void showPage(BottomPage page);
    template <class Page>
    platform::ScrollView& showBoardList();
    template <class Container>
    void showTabs(void (Container::*build)());

    std::array<platform::MenuItem*, kBottomPageCount> m_buttons{};
    // Holds the buttons' menu above the page.
    platform::Layer* m_buttonLayer = nullptr;
    std::array<platform::Rect, kHeroIconCount> m_heroIconRects{};
    std::optional<BottomPage> m_page;
    std::optional<BottomPage> m_pendingPage;
    platform::Node* m_pageNode = nullptr;
    NewMark m_itemMark;
    NewMarkTimer m_newMarkTimer;
};

// Null outside the game state.
inline platform::Weak<hxGameUiBottom> g_gameUiBottom;
// The page that the player used last, which the next bar opens again.
inline BottomPage g_selectedPage = BottomPage::Main;
// The height of the button row in pixels.
inline float g_bottomMenuHeight = 0;

// Scroll positions of the zombie page, in percent: the one that its next build restores, and the one that it had when
// a zombie's dialog was opened.
inline constexpr float kNoScrollPosition = -1;
inline float g_zombieScrollVerticalPosition = kNoScrollPosition;
inline float g_clickedZombieScrollVerticalPosition = kNoScrollPosition;

// Shows a change made in a zombie's dialog on the page behind it, without losing the player's place in the list.
void refreshZombiePage();
