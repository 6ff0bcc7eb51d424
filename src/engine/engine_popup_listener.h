// Receives the answer to a native message box of the engine root.
#pragma once

#include "platform/base/weak.h"

class hxEnginePopupListener : public virtual platform::Trackable {
public:
    virtual void clickPopupWindow(void* boxId, int buttonIndex) = 0;
};
