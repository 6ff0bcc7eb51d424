// The side-on strip of land on which one stage is fought, with its sky and weather. It owns the battle's objects and
// the run of the stage, and is the hub's current map for as long as it lives.
#pragma once

#include <memory>

#include "battle/map/map_metrics.h"
#include "battle/map/window_map.h"
#include "data/map/map_data.h"

class hxAppObjectManager;
class hxDefaultObject;
class hxObject;
class hxStageProgress;
struct hxStageData;

class hxGameMap : public hxWindowMap {
public:
    hxGameMap();
    ~hxGameMap() override;

    void initGameMap(const hxStageData& stage);
    void initStageProgress(const hxStageData& stage);

    hxAppObjectManager* getAppObjectManager() const { return m_objectManager.get(); }
    // Null until the map has set its stage up.
    hxStageProgress* getCurrentStageProgress() const { return m_stageProgress.get(); }
    const hxMapData& getMapData() const { return m_mapData; }

    // The logical screen, in map points.
    platform::Size getScreenSize() const;
    // Whether the object lies well to the left of the window, to its right or above it.
    bool isOutOfScreen(const hxObject* object) const;

    // Stop and restart the map and everything on it.
    void pauseGame();
    void resumeGame();

    // The map object that a tile stands for; null for a plain tile.
    hxDefaultObject* createTileObject(const hxMapData& map, int layer, const hxTileSetData& tileSet, int column,
                                      int row);

    void update(float dt) override;

private:
    // Zooming about the map's foot would drop the battle behind the menus.
    float getZoomPivotY() const override { return getFieldPosInMap(); }

    void loadStageMap(const hxStageData& stage, int columns);
    void initEnvLayer(const hxMapData& stageMap, int envIndex, int stageColumns);
    void initShowPlanet();
    void initBg();

    hxMapData m_mapData;
    std::unique_ptr<hxAppObjectManager> m_objectManager;
    platform::Weak<hxStageProgress> m_stageProgress;
};
