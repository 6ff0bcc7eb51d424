// The page of the player's items, with a tab for each type of equipment. A tab is marked while it holds a new item.
#pragma once

#include <array>

#include "data/equip_type.h"
#include "hud/new_mark.h"
#include "windows/manage/tabbed_page.h"

// The tab that the player chose last.
inline int g_selectedItemPage = 0;

class hxWindowManageItem : public TabbedPage {
public:
    hxWindowManageItem();

    void initItemMenu();
    void update(float dt) override { updateNewMark(dt); }

private:
    hxWindowCommonManageScrollView* makeListView() const override;
    hxWindowManageCommon* makeList(int tab) const override;
    void updateNewMark(float dt);

    std::array<NewMark, kEquipTypeCount> m_newMarks;
    NewMarkTimer m_newMarkTimer;
};
