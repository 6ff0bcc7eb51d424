/*
 * Draws part of a sprite's picture as geometry of its own. Both shapes are worked out in fractions
 * of the size, from (0, 0) at the lower left to (1, 1), and vertexAt turns each fraction into a
 * position, a texture coordinate and a colour. A bar is one quad, while a clock face is a fan of
 * triangles about the midpoint.
 */
#include "platform/widgets/progress_timer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/renderer.h"

namespace platform {
namespace {

constexpr float kFull = 100;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

struct Extent {
    float from;
    float to;
};

/// The part of one axis that a bar covers: centred on the midpoint, and pushed back inside where it would stick out.
Extent barExtent(float midpoint, float changeRate, float progress) {
    // At rate 1 and progress 0.5, a midpoint of 0 covers 0 to 0.5 and one of 0.5 covers 0.25 to
    // 0.75. At rate 0 the length stays 1, so the axis is covered whole.
    const float length = std::clamp(std::lerp(1.0f, progress, changeRate), 0.0f, 1.0f);
    const float from = std::clamp(midpoint - length / 2, 0.0f, 1 - length);
    return {from, from + length};
}

/// Where a clock hand, `angle` clockwise from twelve, leaves the unit square.
Vec2 handTip(Vec2 centre, float angle) {
    const Vec2 direction{std::sin(angle), std::cos(angle)};
    const auto reach = [](float from, float step) {
        // The distance along the hand to the side it points at. A hand parallel to that side never
        // meets it, so the other axis decides.
        return step == 0 ? INFINITY : ((step > 0 ? 1.0f : 0.0f) - from) / step;
    };
    return centre + direction * std::min(reach(centre.x, direction.x), reach(centre.y, direction.y));
}

}  // namespace

bool ProgressTimer::init(Sprite* sprite) {
    m_sprite = sprite;
    if (sprite) setContentSize(sprite->getContentSize());
    setAnchorPoint(kAnchorCentre);
    return true;
}

void ProgressTimer::setPercentage(float percentage) {
    // Written so that the NaN of 0 / 0 counts as nothing.
    m_percentage = percentage > 0 ? std::min(percentage, kFull) : 0;
}

void ProgressTimer::setMidpoint(Vec2 midpoint) {
    m_midpoint = {std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f)};
}

void ProgressTimer::draw(Renderer& renderer, const Affine& toWorld) {
    // A percentage of 0 stops here, before either shape is built.
    if (!m_sprite || !m_sprite->getTexture() || m_percentage == 0) return;
    if (m_type == Type::Bar) {
        drawBar(renderer, toWorld);
    } else {
        drawRadial(renderer, toWorld);
    }
}

Vertex ProgressTimer::vertexAt(Vec2 fraction) const {
    const TexCoords coords = m_sprite->getTexCoords();
    // Both colours are premultiplied before they are multiplied, so each opacity fades the colour
    // channels as well as alpha.
    const Color4B color =
        modulate(premultiply(m_sprite->getColor(), m_sprite->getOpacity()), premultiply(getColor(), getOpacity()));
    return {fraction.x * getContentSize().width,
            fraction.y * getContentSize().height,
            0,
            color,
            std::lerp(coords.left, coords.right, fraction.x),
            std::lerp(coords.bottom, coords.top, fraction.y)};
}

void ProgressTimer::drawBar(Renderer& renderer, const Affine& toWorld) const {
    const Extent x = barExtent(m_midpoint.x, m_barChangeRate.x, m_percentage / kFull);
    const Extent y = barExtent(m_midpoint.y, m_barChangeRate.y, m_percentage / kFull);
    renderer.drawQuad(
        {vertexAt({x.from, y.from}), vertexAt({x.from, y.to}), vertexAt({x.to, y.from}), vertexAt({x.to, y.to})},
        m_sprite->getMaterial(), toWorld);
}

void ProgressTimer::drawRadial(Renderer& renderer, const Affine& toWorld) const {
    // A reversed face is the mirror image of a clockwise one.
    const auto mirrored = [this](Vec2 point) { return m_reverse ? Vec2{1 - point.x, point.y} : point; };
    // The sweep is computed clockwise in mirrored space, and each rim point is mirrored back for
    // drawing. The midpoint is drawn as it is, since mirroring twice changes nothing.
    const Vec2 centre = mirrored(m_midpoint);
    const float sweep = kTurn * m_percentage / kFull;

    // Starts straight above the centre. At 30 percent about (0.5, 0.5) the sweep is 108 degrees:
    // it passes the corner at 45, stops before the one at 135, and ends at about (1, 0.34), which
    // makes two triangles.
    Vec2 rim{centre.x, 1};
    const auto sweepTo = [&](Vec2 next) {
        renderer.drawQuad(makeTriangle(vertexAt(m_midpoint), vertexAt(mirrored(rim)), vertexAt(mirrored(next))),
                          m_sprite->getMaterial(), toWorld);
        rim = next;
    };
    for (const Vec2 corner : {Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}, Vec2{0, 1}}) {
        // With x as the first argument the angle runs clockwise from twelve. The lower left corner
        // gives -135 degrees, wrapped to 225. The corners come in rising order, so the first one
        // beyond the sweep ends the loop.
        const float angle = std::atan2(corner.x - centre.x, corner.y - centre.y);
        if ((angle < 0 ? angle + kTurn : angle) >= sweep) break;
        sweepTo(corner);
    }
    sweepTo(handTip(centre, sweep));
}

}  // namespace platform
