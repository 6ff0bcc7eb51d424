// The side-on strip of land on which one stage is fought.
#pragma once

#include "battle/map/window_map.h"

class hxAppObjectManager;
class hxMapData;
class hxStageProgress;
struct hxStageData;

// The y of the line on which the battle is fought.
float getFieldPosInMap();

class hxGameMap : public hxWindowMap {
public:
    void initGameMap(const hxStageData& stage);
    void initStageProgress(const hxStageData& stage);
    const hxMapData& getMapData() const;
    hxAppObjectManager* getAppObjectManager() const;
    // Null until the map has set its stage up.
    hxStageProgress* getCurrentStageProgress() const;

    // Stops the map and everything on it.
    void pauseGame();
};
