/*
 * Keeps one shared, touch-blocking spinner in a global pointer, which alone decides whether a
 * circle counts as shown. Showing creates and attaches it; hiding detaches and releases it. The
 * spinner picture is added by a free function that leaves this state alone, so other layers can
 * use it too.
 */
#include "hud/layer_loading_circle.h"

#include "engine/ui/layout.h"
#include "hud/z_order.h"
#include "platform/actions/actions.h"
#include "platform/scene/director.h"
#include "platform/scene/scene.h"

using namespace platform;

namespace {

constexpr float kSpinnerScale = 0.5f;
constexpr float kSecondsPerTurn = 1.5f;

}  // namespace

Retained<hxLayerLoadingCircle> g_layerLoadingCircle;

bool hxLayerLoadingCircle::init() {
    initLoadingCircle();
    return true;
}

void hxLayerLoadingCircle::initLoadingCircle() {
    swallowAllTouches();
    addSpinner(*this);
}

void showGlobalLoadingCircle(Node* parent) {
    if (!parent) parent = Director::get().getRunningScene();
    // With no scene running either, nothing is created and the pointer stays null, so a later call
    // can still succeed.
    if (g_layerLoadingCircle || !parent) return;
    g_layerLoadingCircle = create<hxLayerLoadingCircle>();
    parent->addChild(g_layerLoadingCircle.get(), kOverlayZ);
}

void hideGlobalLoadingCircle() {
    // Dropping the reference alone would leave the circle on screen, as its parent holds it too.
    if (g_layerLoadingCircle) g_layerLoadingCircle->removeFromParent();
    g_layerLoadingCircle.reset();
}

bool isExistLoadingCircle() {
    return static_cast<bool>(g_layerLoadingCircle);
}

void addSpinner(Node& parent) {
    Node* spinner =
        ui::addSprite(&parent, "ui/zbutton_0",
                      {.at = ui::windowSize().centre(), .anchor = kAnchorCentre, .scale = kSpinnerScale * ui::scale()});
    spinner->runAction(act::repeatForever(act::rotateBy(kSecondsPerTurn, 360)));
}
