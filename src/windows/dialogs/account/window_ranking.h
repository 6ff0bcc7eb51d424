// The server's rankings, one to a tab.
#pragma once

#include <array>

#include "windows/dialogs/window_common.h"

// Keeps a row of tabs over one content node, which is replaced whenever a tab is chosen.
class hxWindowRanking : public hxWindowCommon {
public:
    // Also sizes kTabs, which needs a full entry for each tab.
    static constexpr int kTabCount = 4;

    static hxWindowRanking* make(Node* parent, int zOrder) { return open<hxWindowRanking>(parent, zOrder); }

    void initWindow();

private:
    void initSubMenus();
    void selectSubMenu(int tab);
    void menuCallback(int id);

    std::array<platform::MenuItem*, kTabCount> m_tabs{};
    platform::Weak<Node> m_content;
};
