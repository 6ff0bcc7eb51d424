// The ranking of the dungeon that the server runs.
#pragma once

#include "windows/dialogs/window_common.h"

class hxWindowRankingDungeon : public hxWindowCommon {
public:
    static hxWindowRankingDungeon* make(Node* parent, int zOrder, int dungeonType) {
        return open<hxWindowRankingDungeon>(parent, zOrder, dungeonType);
    }

    void initWindow(int dungeonType);
};
