// Pays out what the horde earned while the game was closed, and starts the game when the player closes it.
#pragma once

#include "platform/scene/node.h"

class hxWindowRewardPassTime {
public:
    static hxWindowRewardPassTime* make(platform::Node* parent, int zOrder);
};
