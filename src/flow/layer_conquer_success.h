// Tells the player what the conquest has earned, and begins the next cycle.
#pragma once

#include "platform/render/color_layer.h"

class hxLayerConquerSuccess : public platform::ColorLayer {
public:
    bool init();
    void initLayer(bool conquered);
};
