// A soak test of the host's message boxes: it opens one, and on its answer opens the next or restarts the game.
#pragma once

#include <string>

#include "engine/engine_popup_listener.h"
#include "platform/scene/node.h"

// Developers set this to have the loading and game states start the test.
inline bool POPUP_FOR_ROTO_TEST = false;
// When the library was loaded, by hxLib::getTimeMilliSec().
extern long long g_startRoboTestTime;

class hxActionForRoboTest : public platform::Node, public hxEnginePopupListener {
public:
    enum class Mode { None = -1, Chain, Once, Restart };

    void initAction(Mode mode, float delay, const std::string& name);
    void update(float dt) override;
    void clickPopupWindow(void* boxId, int buttonIndex) override;

private:
    Mode m_mode = Mode::None;
    float m_timer = -1;  // Negative once the box is open.
    std::string m_name;
    void* m_box = nullptr;
};

// Starts a chain of boxes from under the parent.
void addRoboTest(platform::Node* parent, const std::string& name, float delay = 0);
