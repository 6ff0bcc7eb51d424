// Queues the popups, so that one shows at a time.
#pragma once

#include <string>

#include "engine/singleton.h"

namespace platform {
class Node;
}

class hxPopupWindowManager : public hxSingleton<hxPopupWindowManager> {
public:
    // A message with one button. Returns the popup's id, or -1 without a parent.
    int addPopupWindow(platform::Node* parent, const std::string& message);
};
