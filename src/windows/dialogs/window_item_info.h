// The dialog that shows one of the player's items.
#pragma once

#include "windows/dialogs/window_common.h"

class hxWindowItemInfo : public hxWindowCommon {
public:
    static hxWindowItemInfo* make(platform::Node* parent, int zOrder, long long uniqueIndex);
};
