// The developers' state: cheats and switches. No control of a released build leads here.
#pragma once

#include "platform/scene/layer.h"

namespace platform {
class MenuItem;
}

class hxStateTestPage : public platform::Layer {
public:
    static constexpr char kName[] = "st_test_page";

    enum Button { kConfigButton, kBackButton };

    bool init();

private:
    static constexpr int kConfigPage = 0;

    void initMainMenu();
    void setPage(int page);
    /// Puts a new configuration page under the menu and returns it.
    platform::Node* initTestPageConfig();
    void menuCallback(platform::MenuItem* sender);

    platform::Weak<platform::Node> m_page;
    bool m_isBusy = false;
};

// Plays the button's sound and switches to the state.
void enterTestPage();
