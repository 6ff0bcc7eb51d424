// Ready-made sprite effects that clear up after themselves.
#pragma once

#include <string>

#include "engine/geometry.h"

class hxGxSprite;

namespace platform {
class Action;
class Node;
}  // namespace platform

/// The number of burst sprites alive. Those that go down with their layer are not counted off, so a new battle map
/// sets it back to 0.
extern int g_foundationEffectSize;

/// A fountain of up to `count` sprites that fly up from within `radius` of `centre`, fall and fade in two seconds.
/// None is added while more than a hundred are alive.
void makeFoundationEffect(platform::Node* layer, int zOrder, const std::string& spriteId, const CVector2<float>& centre,
                          float radius, int count, float speed, float gravity);

/// Grows a sprite from nothing in the middle of the window, holds it, removes it and runs `onEnd`, which may be null.
hxGxSprite* showScaleUpEffect(platform::Node* layer, hxGxSprite* sprite, int zOrder, platform::Action* onEnd);
hxGxSprite* showScaleUpEffect(platform::Node* layer, const std::string& spriteId, int zOrder, platform::Action* onEnd);
