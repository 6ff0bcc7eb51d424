/*
 * Walks a subtree depth first and pauses or resumes each node before its children; the node must
 * not be null.
 */
#include "engine/node_tree.h"

#include "platform/scene/node.h"

void pauseRecursive(platform::Node* node) {
    node->pause();
    for (platform::Node* child : node->getChildren()) {
        pauseRecursive(child);
    }
}

void resumeRecursive(platform::Node* node) {
    node->resume();
    for (platform::Node* child : node->getChildren()) {
        resumeRecursive(child);
    }
}
