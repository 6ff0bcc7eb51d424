// The settings dialog.
#pragma once

#include "windows/dialogs/window_common.h"

// A common dialog that callers create under a parent through `make`.
class hxWindowConfig : public hxWindowCommon {
public:
    static hxWindowConfig* make(platform::Node* parent, int zOrder);
};
