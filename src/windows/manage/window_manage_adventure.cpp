/*
 * Names the two adventure tabs and makes the matching view and list for TabbedPage.
 */
#include "windows/manage/window_manage_adventure.h"

#include "windows/manage/window_common_manage_scroll_view.h"
#include "windows/manage/window_manage_adventure_list.h"

using namespace platform;

namespace {

// Listed in the order of AdventureTab, because makeList casts the tab index to it: 0 is Daily and
// 1 is Ranked.
constexpr const char* kTabKeys[] = {"msg_menu_dungeon", "msg_menu_dungeon_ranking"};

}  // namespace

hxWindowManageAdventure::hxWindowManageAdventure()
    : TabbedPage("hxWindowManageAdventure", g_selectedAdventurePage, g_adventureMenuHeight) {}

void hxWindowManageAdventure::initAdventureMenu() {
    buildTabs(kTabKeys);
}

hxWindowCommonManageScrollView* hxWindowManageAdventure::makeListView() const {
    return create<hxWindowCommonManageScrollViewAdventure>();
}

hxWindowManageCommon* hxWindowManageAdventure::makeList(int tab) const {
    auto* list = create<hxWindowManageAdventureList>();
    // Starts the refresh; the boards come from initAdventure.
    list->initManage();
    list->initAdventure(static_cast<AdventureTab>(tab));
    return list;
}
