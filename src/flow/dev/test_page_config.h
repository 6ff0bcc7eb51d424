// The test page's commands, and the switches of the developer flag word.
#pragma once

#include <vector>

#include "engine/engine_popup_listener.h"
#include "flow/dev/plain_button.h"
#include "platform/render/color_layer.h"

// Pairs a menu of developer commands with the answer of a popup, since the same object receives
// both the menu callback and the popup's button index.
class hxTestPageConfig : public platform::ColorLayer, public hxEnginePopupListener {
public:
    // Commands count up from 0 to kRestart at 10, and flag values start at 100; a new command has
    // to stay below kFirstFlag to keep the two ranges apart.
    enum Button {
        kGetGameData,
        kResetGameData,
        kAddConquestPoints,
        kAddSouls,
        kAddIntelligence,
        kKillBillion,
        kKillEveryone,
        kDeleteSave,
        kSocialLogout,
        kGameServiceLogout,
        kRestart,
        kFirstFlag = 100,
    };

    bool init();
    void clickPopupWindow(void* boxId, int buttonIndex) override;

private:
    void initMenu();
    void initConfigDebugFlag();
    void updateConfigDebugFlag();
    void menuCallback(platform::MenuItem* sender);
    void toggleFlag(int row);
    void runCommand(int command);

    std::vector<PlainButton> m_flagButtons;
    void* m_deleteQuestion = nullptr;
    bool m_isBusy = false;
};

// The top-left corner of a flag's button.
platform::Vec2 getDebugDrawPos(int row);
