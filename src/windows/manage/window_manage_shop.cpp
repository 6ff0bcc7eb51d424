/*
 * Builds the shop's tabs, makes the list of goods for a tab and shows the tutorials of the page
 * and of the resources tab. The tab number is cast to the shop tab, so the titles must be in the
 * order of that enum.
 */
#include "windows/manage/window_manage_shop.h"

#include "flow/tutorial.h"
#include "hud/game_ui_bottom.h"
#include "platform/widgets/menu_item.h"
#include "windows/manage/window_common_manage_scroll_view.h"
#include "windows/manage/window_manage_shop_list.h"

using namespace platform;

namespace {

constexpr const char* kTabKeys[] = {"title_shop_hearts", "title_shop_resources", "title_shop_item", "title_shop_ads"};

}  // namespace

hxWindowManageShop::hxWindowManageShop() : TabbedPage("hxWindowManageShop", g_selectedShopPage, g_shopMenuHeight) {}

void hxWindowManageShop::initShopMenu() {
    buildTabs(kTabKeys);
    hxTutorial::getInstance()->showTutorial(g_gameUiBottom.get(), TutorialBit::ShopPage);
}

void hxWindowManageShop::menuCallback(MenuItem* sender) {
    // The base class handles the click first, so the tutorial comes after its work.
    TabbedPage::menuCallback(sender);
    // The button carries its tab number as its z-order.
    if (static_cast<ShopTab>(sender->getLocalZOrder()) == ShopTab::Resources) {
        hxTutorial::getInstance()->showTutorial(g_gameUiBottom.get(), TutorialBit::ShopTab);
    }
}

hxWindowCommonManageScrollView* hxWindowManageShop::makeListView() const {
    return create<hxWindowCommonManageScrollViewShop>();
}

hxWindowManageCommon* hxWindowManageShop::makeList(int tab) const {
    auto* list = create<hxWindowManageShopList>();
    list->initManage();
    list->initShop(static_cast<ShopTab>(tab));
    return list;
}
