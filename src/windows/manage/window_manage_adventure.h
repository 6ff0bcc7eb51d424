// The page from which dungeons are entered: a tab for the daily ones and a tab for the ranked one.
#pragma once

#include "windows/manage/tabbed_page.h"

// The tab that the player chose last.
inline int g_selectedAdventurePage = 0;

class hxWindowManageAdventure : public TabbedPage {
public:
    hxWindowManageAdventure();

    void initAdventureMenu();

private:
    hxWindowCommonManageScrollView* makeListView() const override;
    hxWindowManageCommon* makeList(int tab) const override;
};
