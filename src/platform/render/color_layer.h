#pragma once

#include "platform/scene/layer.h"

namespace platform {

/// A layer filled with its colour at its opacity. It covers the window unless it is given a size.
class ColorLayer : public Layer {
public:
    /// Transparent.
    bool init();
    bool init(Color4B color);
    bool init(Color4B color, Size size);

    void draw(Renderer& renderer, const Affine& toWorld) override;
};

}  // namespace platform
