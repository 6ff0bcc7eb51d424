// Lives between two stages: it removes the old one, loads the next one's pictures behind a cover, builds it, and goes.
#pragma once

#include "platform/scene/layer.h"

class hxLayerLoading;
struct hxGameObjectData;
struct hxStageData;

class hxLayerStartStage : public platform::Layer {
public:
    void startStage(const hxStageData& stage);
    void update(float dt) override;

private:
    void addLoadingResourceZombies();
    void addLoadingResourceHuman();
    void addLoadingSprites(const hxGameObjectData& unit);

    hxLayerLoading* m_cover = nullptr;
    int m_framesSinceLoaded = 0;
};
