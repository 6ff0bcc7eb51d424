// The base of the item, adventure and shop pages: a row of tabs above one board list, which is built anew whenever a
// tab is chosen.
#pragma once

#include <span>
#include <vector>

#include "platform/scene/layer.h"

namespace platform {
class MenuItem;
}

class hxWindowCommonManageScrollView;
class hxWindowManageCommon;

class TabbedPage : public platform::Layer {
public:
    void setPage(int tab);
    virtual void menuCallback(platform::MenuItem* sender);

protected:
    // `selectedTab` and `barHeight` are globals: they outlive the page.
    TabbedPage(const char* name, int& selectedTab, int& barHeight)
        : m_name(name), m_selectedTab(selectedTab), m_barHeight(barHeight) {}

    // Builds a tab for each text key, and shows the one that was chosen last.
    void buildTabs(std::span<const char* const> titleKeys);
    platform::MenuItem* getTabButton(int tab) const { return m_tabButtons[tab]; }
    bool isTab(int tab) const { return tab >= 0 && tab < std::ssize(m_tabButtons); }

private:
    virtual hxWindowCommonManageScrollView* makeListView() const = 0;
    virtual hxWindowManageCommon* makeList(int tab) const = 0;

    const char* m_name;
    int& m_selectedTab;
    int& m_barHeight;
    std::vector<platform::MenuItem*> m_tabButtons;
    platform::Layer* m_tabBar = nullptr;  // Holds the tabs' menu.
    hxWindowCommonManageScrollView* m_listView = nullptr;
};
