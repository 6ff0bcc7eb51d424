// A composite: several sprites drawn together. The main one answers for rectangles and animation state.
#pragma once

#include "engine/sprites/gx_sprite_container.h"

class hxGxSpriteFrame : public hxGxSpriteContainer {
public:
    static hxGxSpriteFrame* create();

    /// The first sprite is the main one until another is named.
    void addSprite(hxGxSprite* sprite, int zOrder, bool isMain);
    /// In the order added; null when there is no such sprite.
    hxGxSprite* getSprite(int index) const;
    void setMainFrameIndex(int index) { m_current = getSprite(index); }

    /// A frame has no states, and lets the request pass in silence.
    void setSpriteState(const std::string& /*state*/) override {}
    void resetAnimation() override { forward(&hxGxSprite::resetAnimation); }
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): a frame has its own anchor, not that of its main picture.
    platform::Vec2 getAnchorPoint() const override { return hxGxSprite::getAnchorPoint(); }
};
