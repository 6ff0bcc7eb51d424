// The root of one stage: it builds the battle map, places it on the screen and adds the stage's own controls.
#pragma once

#include "data/stage_data.h"
#include "platform/scene/layer.h"

class hxGameMap;

class hxLayerStage : public platform::Layer {
public:
    hxLayerStage();

    void initStage();

private:
    void placeMap(hxGameMap& map) const;
    void addControls(bool isDungeon);
};

// The stage that is being played or started.
inline hxStageData g_currentStageData;
// Empty between two stages.
inline platform::Weak<hxLayerStage> g_layerStage;
