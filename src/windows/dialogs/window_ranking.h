// The window of the rankings.
#pragma once

#include "windows/dialogs/window_common.h"

class hxWindowRanking : public hxWindowCommon {
public:
    static hxWindowRanking* make(platform::Node* parent, int zOrder);
};
