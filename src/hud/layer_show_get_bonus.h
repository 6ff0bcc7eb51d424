// Shows the rewards that the player has just gained, and removes itself after a while or at a touch.
#pragma once

#include <vector>

#include "hud/bonus_data.h"
#include "platform/scene/layer.h"

class hxLayerShowGetBonus : public platform::Layer {
public:
    bool init();
    void initShow(const std::vector<hxBonusData>& rewards, float seconds);
};
