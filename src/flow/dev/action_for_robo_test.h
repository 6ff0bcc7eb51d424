// A soak test that opens one message box after another.
#pragma once

#include <string>

#include "platform/scene/node.h"

inline bool POPUP_FOR_ROTO_TEST = false;

// Starts a chain of boxes from under the parent, at once.
void addRoboTest(platform::Node* parent, const std::string& name);
