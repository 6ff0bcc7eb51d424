// The dialog that shows one zombie kind with its stats and equipment.
#pragma once

#include "windows/dialogs/window_common.h"

class hxWindowZombieInfo : public hxWindowCommon {
public:
    static hxWindowZombieInfo* make(platform::Node* parent, int zOrder, int kind);
};
