/*
 * Fills the layer's content rectangle with a single quad in its colour, premultiplied by its
 * opacity when drawn.
 */
#include "platform/render/color_layer.h"

#include "platform/render/renderer.h"

namespace platform {

bool ColorLayer::init() {
    return ColorLayer::init(Color4B{0, 0, 0, 0});
}

bool ColorLayer::init(Color4B color) {
    setColor(color.rgb());
    setOpacity(color.a);
    return true;
}

bool ColorLayer::init(Color4B color, Size size) {
    setContentSize(size);
    return init(color);
}

void ColorLayer::draw(Renderer& renderer, const Affine& toWorld) {
    // A fully transparent layer, as the plain initialiser makes it, costs no quad.
    if (getOpacity() == 0) return;
    renderer.drawQuad(makeQuad(getContentRect(), {}, premultiply(getColor(), getOpacity())), {}, toWorld);
}

}  // namespace platform
