// Lists the achievements and pays out their rewards.
#pragma once

#include "windows/dialogs/window_common.h"

class hxWindowAchievement : public hxWindowCommon {
public:
    static hxWindowAchievement* make(platform::Node* parent, int zOrder);
};
