// The side-on strip of land on which one stage is fought.
#pragma once

#include "battle/map/window_map.h"

class hxStageProgress;

class hxGameMap : public hxWindowMap {
public:
    // Null until the map has set its stage up.
    hxStageProgress* getCurrentStageProgress() const;

    // Stops the map and everything on it.
    void pauseGame();
};
