// Waits for the answer to a fatal message box. It belongs to no scene, since the box outlives them all.
#pragma once

#include "engine/engine_popup_listener.h"
#include "platform/scene/node.h"

class hxActionNetworkPopupListener : public platform::Node, public hxEnginePopupListener {
public:
    enum class Mode { None = -1, ExitGame };

    // From here on the node stays alive until it is answered.
    void initAction(Mode mode);
    void clickPopupWindow(void* boxId, int buttonIndex) override;

private:
    Mode m_mode = Mode::None;
};
