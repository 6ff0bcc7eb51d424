/*
 * Shows the conquest layer as a win, adding it before initLayer runs.
 */
#include "flow/states/state_conquer_success.h"

#include "flow/layer_conquer_success.h"

bool hxStateConquerSuccess::init() {
    auto* celebration = platform::create<hxLayerConquerSuccess>();
    addChild(celebration);
    celebration->initLayer(true);
    return true;
}
