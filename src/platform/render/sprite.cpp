/*
 * Shows a rectangle of a texture as one quad. The `init` overloads lead to a `SpriteFrame`, which
 * fixes the texture, the part of it and the content size; `draw` then builds the quad from that
 * frame, the flips, the colour and the opacity.
 */
#include "platform/render/sprite.h"

#include <utility>

#include "platform/render/renderer.h"
#include "platform/render/texture_cache.h"

namespace platform {

bool Sprite::init() {
    setAnchorPoint(kAnchorCentre);
    return true;
}

bool Sprite::init(const std::string& file) {
    Texture* texture = TextureCache::instance().load(file);
    // A texture that fails to load ends the test before its size is read, and the sprite keeps its
    // former frame.
    return texture && init(SpriteFrame{texture, {0, 0, texture->getSize().width, texture->getSize().height}});
}

bool Sprite::init(const std::string& file, const Rect& pixels) {
    Texture* texture = TextureCache::instance().load(file);
    return texture && init(SpriteFrame{texture, pixels});
}

bool Sprite::init(const SpriteFrame& frame) {
    setFrame(frame);
    // The qualified call runs this class's version, which sets the anchor and leaves the frame
    // alone.
    return Sprite::init();
}

void Sprite::setFrame(const SpriteFrame& frame) {
    m_frame = frame;
    setContentSize(frame.texture ? Size{frame.rect.width, frame.rect.height} : Size{});
}

TexCoords Sprite::getTexCoords() const {
    // Reads the texture without a check, so there must be one; `draw` returns early otherwise.
    TexCoords coords = TexCoords::of(m_frame.rect, m_frame.texture->getSize());
    // Mirrors the picture by exchanging texture edges, so the quad and its place stay the same.
    if (m_flippedX) std::swap(coords.left, coords.right);
    if (m_flippedY) std::swap(coords.top, coords.bottom);
    return coords;
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld) {
    if (!m_frame.texture || getOpacity() == 0) return;
    // The picture keeps its own size even when the content box is changed to lay out children.
    const Rect area{0, 0, m_frame.rect.width, m_frame.rect.height};
    renderer.drawQuad(makeQuad(area, getTexCoords(), premultiply(getColor(), getOpacity())), getMaterial(), toWorld);
}

}  // namespace platform
