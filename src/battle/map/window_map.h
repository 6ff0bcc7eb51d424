// A layer that shows one large map, which the player pans with one finger and zooms with two.
#pragma once

#include "platform/scene/layer.h"

class hxWindowMap : public platform::Layer {
public:
    static constexpr int kMoveHorizontally = 2;

    void setMoveMapOption(int mask);
};
