// The message window. Its one tab holds the gifts that wait on the server.
#pragma once

#include "hud/new_mark.h"
#include "windows/dialogs/window_common.h"

class hxWindowMessage : public hxWindowCommon {
public:
    static hxWindowMessage* make(Node* parent, int zOrder) { return open<hxWindowMessage>(parent, zOrder); }

    void initWindow();
    void update(float dt) override { updateSubmenuNewMark(dt); }

private:
    static constexpr int kGiftTab = 0;

    void initSubMenus();
    void selectSubMenu(int tab);
    void updateSubmenuNewMark(float dt);
    void menuCallback(int id);

    platform::MenuItem* m_tabButton = nullptr;
    platform::Weak<Node> m_content;
    NewMark m_newMark;
    NewMarkTimer m_newMarkTimer;
};
