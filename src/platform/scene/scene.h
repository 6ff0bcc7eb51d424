#pragma once

#include "platform/scene/layer.h"

namespace platform {

/// The root of a tree that the director can run.
class Scene : public Layer {};

}  // namespace platform
