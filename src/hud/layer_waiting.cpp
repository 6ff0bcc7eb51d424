/*
 * Combines a black veil at 80 percent opacity with its own spinner, independent of the global
 * loading circle.
 */
#include "hud/layer_waiting.h"

#include "hud/layer_loading_circle.h"

namespace {

constexpr platform::Color4B kShade{0, 0, 0, 204};

}  // namespace

bool hxLayerWaiting::init() {
    if (!ColorLayer::init(kShade)) return false;
    swallowAllTouches();
    addSpinner(*this);
    return true;
}
