#pragma once

#include "platform/render/sprite.h"

namespace platform {

/// Shows a percentage of a sprite's picture, as a bar or as a clock face. It has the sprite's size and is anchored
/// at its centre. Colour and opacity are the sprite's, multiplied by the timer's own.
class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    /// Keeps the sprite, which is not to be added to a parent. Starts radial, at 0.
    bool init(Sprite* sprite);

    Sprite* getSprite() const { return m_sprite.get(); }

    void setType(Type type) { m_type = type; }
    Type getType() const { return m_type; }

    /// Clamped to 0..100.
    void setPercentage(float percentage);
    float getPercentage() const { return m_percentage; }

    /// The point that a bar grows from or a clock hand turns about, in fractions of the size.
    void setMidpoint(Vec2 midpoint);
    /// How far each axis of a bar follows the percentage: (1, 0) grows sideways at full height.
    void setBarChangeRate(Vec2 rate) { m_barChangeRate = rate; }
    /// A clock face fills clockwise from twelve, or reversed the other way.
    void setReverseDirection(bool reverse) { m_reverse = reverse; }

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    Vertex vertexAt(Vec2 fraction) const;
    void drawBar(Renderer& renderer, const Affine& toWorld) const;
    void drawRadial(Renderer& renderer, const Affine& toWorld) const;

    Retained<Sprite> m_sprite;
    Type m_type = Type::Radial;
    float m_percentage = 0;
    Vec2 m_midpoint{0.5f, 0.5f};
    Vec2 m_barChangeRate{1, 1};
    bool m_reverse = false;
};

}  // namespace platform
