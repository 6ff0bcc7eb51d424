/*
 * Shows one ranking at a time under a row of tabs. A tab's number is its menu id and its index in
 * both m_tabs and kTabs, so a click leads straight to the ranking type. Each choice replaces the
 * content with a new list, which sends its own request.
 */
#include "windows/dialogs/account/window_ranking.h"

#include "data/string_manager.h"
#include "hud/menu_box.h"
#include "hud/modal_frame.h"
#include "online/ranking_data.h"
#include "windows/dialogs/account/window_ranking_normal.h"

using namespace platform;

namespace {

struct Tab {
    hxRankingType type;
    const char* titleKey;
};
// The order here is the order of the tabs. The last title key breaks the numbering, so keys cannot
// be derived from the index.
constexpr std::array<Tab, hxWindowRanking::kTabCount> kTabs{{{kRankingConquestCount, "rank_sub_menu_0"},
                                                             {kRankingBestConquestTime, "rank_sub_menu_1"},
                                                             {kRankingHighestStage, "rank_sub_menu_2"},
                                                             {kRankingTotalIntelligence, "rank_sub_menu_4"}}};
constexpr float kTabWidth = 109;
constexpr float kTabTop = 26;

}  // namespace

void hxWindowRanking::initWindow() {
    initFrame();
    addOkButton();
    addCancelButton();
    initSubMenus();
    selectSubMenu(0);
}

void hxWindowRanking::initSubMenus() {
    auto* menu = create<Menu>();
    addChild(menu, kButtonMenuZ);
    for (int tab = 0; tab < kTabCount; ++tab) {
        // The tabs stand side by side, at x 0, 109, 218 and 327.
        m_tabs[tab] =
            addSubmenuTab(menu, getText(kTabs[tab].titleKey), tab, {kTabWidth * static_cast<float>(tab), kTabTop},
                          onClick("hxWindowRanking", &hxWindowRanking::menuCallback));
    }
}

void hxWindowRanking::menuCallback(int id) {
    // The id indexes both arrays, so only 0 to 3 may pass.
    if (id < 0 || id >= kTabCount) return;
    ui::playSound(ui::kSoundDing);
    selectSubMenu(id);
}

void hxWindowRanking::selectSubMenu(int tab) {
    selectMenuBox(m_tabs, tab);
    if (m_content) m_content->removeFromParent();
    auto* list = create<hxWindowRankingNormal>();
    addChild(list);
    list->initWindow(kTabs[tab].type, getCommonBgPos(), hxWindowRankingNormal::kNone);
    m_content = list;
}
