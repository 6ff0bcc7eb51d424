// The plate that shows how much of the population cap the player's zombies use. The number changes colour at the cap.
#pragma once

#include "platform/scene/layer.h"

namespace platform {
class AtlasLabel;
}

class hxLayerSpawnInfo : public platform::Layer {
public:
    bool init();
    void update(float dt) override;

private:
    void initLayer();
    void showPopulation(int population, bool isFull);

    platform::AtlasLabel* m_capLabel = nullptr;
    platform::AtlasLabel* m_populationLabel = nullptr;
    platform::AtlasLabel* m_fullLabel = nullptr;
};
