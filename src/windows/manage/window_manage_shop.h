// The shop page and its four tabs.
#pragma once

#include "windows/manage/tabbed_page.h"

// The tab that the player chose last.
inline int g_selectedShopPage = 0;

class hxWindowManageShop : public TabbedPage {
public:
    hxWindowManageShop();

    void initShopMenu();
    void menuCallback(platform::MenuItem* sender) override;

private:
    hxWindowCommonManageScrollView* makeListView() const override;
    hxWindowManageCommon* makeList(int tab) const override;
};
