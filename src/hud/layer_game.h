// The empty root under which the game and dungeon states build their stages.
#pragma once

#include "platform/scene/layer.h"

class hxLayerGame : public platform::Layer {
public:
    // A stage starts itself once its pictures have loaded, so the root has nothing to add.
    void startGame() {}
};

inline platform::Weak<hxLayerGame> g_layerGame;
