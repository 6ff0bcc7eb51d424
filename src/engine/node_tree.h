// Holds and releases the actions and updates of a node together with everything below it.
#pragma once

namespace platform {
class Node;
}

void pauseRecursive(platform::Node* node);
void resumeRecursive(platform::Node* node);
