// The game is always in one state: the only layer of the running scene. A state's class gives its name as `kName`.
#pragma once

#include <string>

#include "engine/state_manager.h"
#include "platform/scene/node.h"

// Records the name and reports it to analytics.
void announceState(const std::string& name);
void runStateLayer(platform::Node* state, float fadeSeconds);

// The new state is built at once; its scene takes over before the old one's next frame.
template <class State>
void switchState(float fadeSeconds = 0) {
    announceState(State::kName);
    runStateLayer(platform::create<State>(), fadeSeconds);
}

template <class State>
bool isCurrentState() {
    return hxStateManager::getInstance()->getCurrentState() == State::kName;
}
