#pragma once

#include "platform/scene/node.h"

namespace platform {

/// A node that starts as large as the window. It is placed by its lower-left corner and scales about its middle.
class Layer : public Node {
public:
    Layer();
};

}  // namespace platform
