// The one spinner that swallows every touch while the game waits for something outside.
#pragma once

#include "platform/scene/layer.h"

class hxLayerLoadingCircle : public platform::Layer {
public:
    bool init();

private:
    void initLoadingCircle();
};

// The circle that is shown, if any. It is held here too, since the scene that carries it may go first.
extern platform::Retained<hxLayerLoadingCircle> g_layerLoadingCircle;

// On the running scene when `parent` is null. Does nothing while the circle is shown.
void showGlobalLoadingCircle(platform::Node* parent);
// The circle belongs to no one request: this closes it for all who asked for it.
void hideGlobalLoadingCircle();
bool isExistLoadingCircle();

// Adds the spinner alone, in the middle of the window.
void addSpinner(platform::Node& parent);
