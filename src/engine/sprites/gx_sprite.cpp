/*
 * Keeps a picture's mirroring, alpha and rectangles in step with the platform sprite beneath it.
 * The anchor is also stored as it was given, so that each horizontal flip can be worked out from
 * it afresh. Collision queries carry a rectangle from the anchor's downward axes into the upward
 * scene, or fall back on the bounding box.
 */
#include "engine/sprites/gx_sprite.h"

#include <cassert>

#include "engine/color.h"
#include "engine/logger.h"
#include "platform/render/texture_cache.h"

hxGxSprite* hxGxSprite::create() {
    return platform::create<hxGxSprite>();
}

// Since y changes direction, y2 decides the bottom edge, or y1 when flipped. A rectangle of x -10
// to 20 and y -30 to 0, at position (100, 50) and scale 1, covers x 90 to 120 and y 50 to 80;
// flipX moves it to x 80 to 110.
hxRect<float> hxGxSprite::getCollisionRect(const hxRect<float>& rect, float scale, const CVector2<float>& position,
                                           bool flipX, bool flipY) {
    const float width = scale * (rect.x2 - rect.x1);
    const float height = scale * (rect.y2 - rect.y1);
    const float toLeft = flipX ? scale * rect.x2 : -(scale * rect.x1);
    const float toBottom = flipY ? -(scale * rect.y1) : scale * rect.y2;
    return {position.x - toLeft, position.y - toBottom, position.x + width - toLeft, position.y + height - toBottom};
}

void hxGxSprite::setAnchorPoint(platform::Vec2 anchor) {
    m_unflippedAnchor = anchor;
    Sprite::setAnchorPoint(anchor);
}

void hxGxSprite::clearTextures(bool remove) {
    platform::TextureCache::instance().remove(getTexture());
    if (remove) removeFromParent();
}

void hxGxSprite::setFlipX(bool flip) {
    // Starting from the unflipped anchor keeps repeated flips from adding up: 0.25 becomes 0.75,
    // then 0.25 again. The result goes to Sprite::setAnchorPoint, because this class's own would
    // overwrite the stored value.
    const platform::Vec2 anchor{flip ? 1.0f - m_unflippedAnchor.x : m_unflippedAnchor.x, m_unflippedAnchor.y};
    // A walking unit turns its sprites every frame. Writing what they already have would only dirty their memory.
    if (isFlippedX() == flip && Node::getAnchorPoint().isIdenticalTo(anchor)) return;
    setFlippedX(flip);
    Sprite::setAnchorPoint(anchor);
}

void hxGxSprite::setFlipY(bool flip) {
    setFlippedY(flip);
}

void hxGxSprite::setAlpha(float alpha) {
    // The exact value is kept because the opacity holds only a byte.
    m_alpha = alpha;
    setOpacity(toColorByte(alpha));
}

void hxGxSprite::setColor(const hxColorF& color) {
    Sprite::setColor(toColor3B(color));
    setAlpha(color.a);
}

void hxGxSprite::setSpriteState(const std::string&) {
    hxLogger::log(LogLevel::Error, "hxGxSprite::setSpriteState why call me??");
}

hxRect<float> hxGxSprite::getSpriteRect(const CVector2<float>& position) const {
    const platform::Rect box = getBoundingBox();
    return {box.x + position.x, box.y + position.y, box.maxX() + position.x, box.maxY() + position.y};
}

hxRect<float> hxGxSprite::getCollisionRect(const CVector2<float>& position, float scale) const {
    // The bounding box is taken as it stands, without `scale`.
    if (!hasBaseCollisionRect()) return getSpriteRect(position);
    return getCollisionRect(getBaseCollisionRect(), scale, position, isFlippedX(), isFlippedY());
}

void hxGxSprite::setRect(int index, const hxRect<float>& rect) {
    assert(index >= 0 && index < kNamedRectCount);
    m_rects[index] = rect;
}

hxRect<float> hxGxSprite::getRect(int index) const {
    assert(index >= 0 && index < kNamedRectCount);
    return m_rects[index];
}

bool hxGxSprite::hasBaseCollisionRect() const {
    return getBaseCollisionRect() != kUnsetRect;
}
