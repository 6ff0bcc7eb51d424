// Darkens the screen and swallows every touch while the store's own screen is open.
#pragma once

#include "platform/base/weak.h"
#include "platform/render/color_layer.h"

class hxLayerWaiting : public platform::ColorLayer {
public:
    bool init();
};

// The one on screen, if any.
inline platform::Weak<hxLayerWaiting> g_layerWaiting;
