#pragma once

#include "platform/render/blend.h"

namespace platform {

class Shader;
class Texture;

/// All that must be equal for two things to share a draw call.
struct Material {
    Texture* texture = nullptr;  ///< Null for plain colour.
    Blend blend = {};
    Shader* shader = nullptr;  ///< Null for the standard one.

    bool operator==(const Material&) const = default;
};

}  // namespace platform
