// The dialog from which a dungeon is entered.
#pragma once

#include "windows/dialogs/window_common.h"

class hxWindowDungeonStart : public hxWindowCommon {
public:
    static hxWindowDungeonStart* make(int dungeonType, platform::Node* parent, int zOrder);
};
