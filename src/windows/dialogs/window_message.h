// The message window, which holds the gifts that wait on the server.
#pragma once

#include "windows/dialogs/window_common.h"

class hxWindowMessage : public hxWindowCommon {
public:
    static hxWindowMessage* make(platform::Node* parent, int zOrder);
};
