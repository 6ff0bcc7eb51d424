// The turning light behind whatever the player has just won.
#pragma once

#include "platform/base/geometry.h"

namespace platform {
class Node;
}

// Adds a glow, centred on the position.
platform::Node* addRewardGlow(platform::Node& parent, platform::Vec2 position, int zOrder);

// How long an action must be to take that many real seconds, even while a speed-up runs.
float getUnhurriedDuration(float realSeconds);
