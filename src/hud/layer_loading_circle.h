// The one spinner that swallows every touch while the game waits for something outside.
#pragma once

namespace platform {
class Node;
}

/// On the running scene when `parent` is null. Does nothing while the circle is shown.
void showGlobalLoadingCircle(platform::Node* parent);
void hideGlobalLoadingCircle();
bool isExistLoadingCircle();
