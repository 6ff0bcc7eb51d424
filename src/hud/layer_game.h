// The empty root under which the game and dungeon states build their stages.
#pragma once

#include "platform/scene/layer.h"

class hxLayerGame : public platform::Layer {};

inline platform::Weak<hxLayerGame> g_layerGame;
