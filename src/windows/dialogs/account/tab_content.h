// What a window shows inside its frame. The frame, the touches beside the controls and the back key stay with that
// window, which is the parent.
#pragma once

#include "windows/dialogs/window_common.h"

class TabContent : public hxWindowCommon {
public:
    bool init() { return ColorLayer::init(platform::withAlpha(platform::kWhite, 0)); }

protected:
    // Does nothing unless the button is OK or the close button.
    void closeHost(int buttonId) {
        auto* host = dynamic_cast<hxWindowCommon*>(getParent());
        if (host && (buttonId == kOkButtonId || buttonId == kCancelButtonId)) host->closeWindow();
    }
};
