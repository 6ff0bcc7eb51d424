// The base of the sprite family, and the plain picture itself. Its virtual operations let the game drive a
// picture, an animation, a list of states or a composite without knowing which one a resource id gave.
#pragma once

#include <array>
#include <string>

#include "engine/geometry.h"
#include "engine/resources/sprite_records.h"
#include "platform/render/sprite.h"

class hxGxSprite : public platform::Sprite {
public:
    static hxGxSprite* create();

    /// Places a resource rectangle (relative to the anchor, y downward) at `position` in the scene (y upward).
    static hxRect<float> getCollisionRect(const hxRect<float>& rect, float scale, const CVector2<float>& position,
                                          bool flipX, bool flipY);

    void setAnchorPoint(platform::Vec2 anchor) override;

    /// Drops the sprite's textures from the cache; with `remove` it also leaves its parent.
    virtual void clearTextures(bool remove);

    /// Mirrors the picture about its anchor.
    virtual void setFlipX(bool flip);
    /// Mirrors the picture within its box.
    virtual void setFlipY(bool flip);
    virtual void setAlpha(float alpha);
    virtual float getAlpha() const { return m_alpha; }
    using platform::Sprite::setColor;
    /// Sets the tint and the alpha.
    virtual void setColor(const hxColorF& color);
    virtual void setBlendMode(const platform::Blend& blend) { setBlend(blend); }

    virtual void setSpriteState(const std::string& state);
    virtual bool isSpriteList() const { return false; }
    virtual bool isSpriteAnimation() const { return false; }
    /// The member that stands for this sprite now; a plain sprite answers itself.
    virtual hxGxSprite* getCurrentSprite() { return this; }

    /// The bounding box, moved by `position`.
    virtual hxRect<float> getSpriteRect(const CVector2<float>& position) const;
    /// The base collision rectangle at this place and scale, or the sprite rectangle when none is set.
    virtual hxRect<float> getCollisionRect(const CVector2<float>& position, float scale) const;
    virtual void setBaseCollisionRect(const hxRect<float>& rect) { m_baseCollisionRect = rect; }
    virtual hxRect<float> getBaseCollisionRect() const { return m_baseCollisionRect; }

    /// Called when a sprite list switches to this sprite.
    virtual void reset() {}
    virtual void resetAnimation() {}
    virtual bool isEndAnimation() const { return false; }
    virtual bool isLoop() const { return false; }
    virtual int getFrameId() const { return 0; }
    /// The number of keyframes.
    virtual int getEndFrameId() const { return 0; }
    virtual void setReverseAnimation(bool /*reverse*/) {}
    /// Plays `count` times in all; 0 or less loops for ever.
    virtual void setLoopCnt(int /*count*/) {}
    /// The playing speed; 1 is as authored.
    virtual void setAnimationRatio(float /*ratio*/) {}
    /// Whether the keyframes' own alpha is applied.
    virtual void setUseAnimationAlpha(bool /*use*/) {}
    /// Heeded by animated sprites only.
    void setSelfRemoveWhenEndAnimation(bool remove) { m_selfRemove = remove; }

    /// The record's named rectangles; `index` is below kNamedRectCount.
    void setRect(int index, const hxRect<float>& rect);
    hxRect<float> getRect(int index) const;

    /// The resource id that the sprite was built from.
    void setSpriteName(const std::string& name) { m_spriteName = name; }
    const std::string& getSpriteName() const { return m_spriteName; }

protected:
    bool hasBaseCollisionRect() const;

    float m_alpha = 1.0f;
    bool m_selfRemove = false;

private:
    std::array<hxRect<float>, kNamedRectCount> m_rects{};
    hxRect<float> m_baseCollisionRect = kUnsetRect;
    std::string m_spriteName;
    platform::Vec2 m_unflippedAnchor;
};
