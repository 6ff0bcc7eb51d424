/*
 * Builds a tab for each equipment type and marks those that hold a new item. The tab index is cast
 * straight to the equipment type, both for the marks and for the list made for a tab, so the order
 * of the tab titles must follow that of the enum. The frame update does nothing but refresh the
 * marks.
 */
#include "windows/manage/window_manage_item.h"

#include "flow/tutorial.h"
#include "hud/game_ui_bottom.h"
#include "platform/widgets/menu_item.h"
#include "windows/manage/page_records.h"
#include "windows/manage/window_common_manage_scroll_view.h"
#include "windows/manage/window_manage_item_list.h"

using namespace platform;

namespace {

constexpr const char* kTabKeys[] = {"title_item_sub_0", "title_item_sub_1", "title_item_sub_2",
                                    "title_item_sub_3", "title_item_sub_4", "title_item_sub_5"};
constexpr Vec2 kNewMarkCorner{94, 94};
constexpr float kNewMarkScale = 0.8f;
constexpr int kNewMarkZ = 1;

}  // namespace

hxWindowManageItem::hxWindowManageItem() : TabbedPage("hxWindowManageItem", g_selectedItemPage, g_ItemMenuHeight) {}

void hxWindowManageItem::initItemMenu() {
    buildTabs(kTabKeys);
    // The marks hang on the tab buttons, so the tabs must be built first.
    for (int tab = 0; tab < kEquipTypeCount; ++tab) {
        m_newMarks[tab] = NewMark(getTabButton(tab), kNewMarkCorner, kNewMarkScale, kNewMarkZ);
    }
    updateNewMark(0);
    hxTutorial::getInstance()->showTutorial(g_gameUiBottom.get(), TutorialBit::ItemPage);
    scheduleUpdate();
}

void hxWindowManageItem::updateNewMark(float dt) {
    // The inventory is searched only when the timer says so, not every frame.
    if (!m_newMarkTimer.isDue(dt)) return;
    for (int tab = 0; tab < kEquipTypeCount; ++tab) {
        m_newMarks[tab].setShown(playerRecord().isExistNewItemHasEquipType(static_cast<EquipType>(tab)));
    }
}

hxWindowCommonManageScrollView* hxWindowManageItem::makeListView() const {
    return create<hxWindowCommonManageScrollViewItem>();
}

hxWindowManageCommon* hxWindowManageItem::makeList(int tab) const {
    auto* list = create<hxWindowManageItemList>();
    list->initManage();
    list->initItem(static_cast<EquipType>(tab));
    return list;
}
