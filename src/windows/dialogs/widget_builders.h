// Builds the small pieces that many windows are made of.
#pragma once

#include "engine/geometry.h"

namespace platform {
class Node;
}

// Adds a row of stars to the node, centred on the x of `centre`.
void drawGradeStar(platform::Node* parent, int count, const CVector2<float>& centre, float scale);
