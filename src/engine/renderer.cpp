/*
 * Turns rectangles, discs and sectors into lists of points and passes them to the platform's
 * current renderer, converting the colour on the way. The filled shapes all end in fillPolygon,
 * while lines and outlines go to the renderer directly. The renderer is looked up anew for each
 * shape, and no state is kept between calls.
 */
#include "engine/renderer.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/render/renderer.h"

using platform::Renderer;

namespace {

using Point = hxRenderer::Point;

constexpr float kPi = std::numbers::pi_v<float>;
// The least count that keeps segments - 1, the divisor in appendRim, above zero.
constexpr int kMinSegments = 2;

platform::Color4F toColor4F(const hxColorF& color) {
    return {color.r, color.g, color.b, color.a};
}

/// Appends the rim's points from `startAngle` on. Angles run clockwise from the top, where the rim also ends.
void appendRim(std::vector<Point>& points, const Point& centre, float radius, float startAngle, int segments) {
    for (int i = 0; i < segments; ++i) {
        // Both ends of the turn are included: 5 segments give points at 0, 90, 180, 270 and 360
        // degrees, so the rim has one side fewer than the count.
        const float angle = static_cast<float>(i) * 2.0f * kPi / static_cast<float>(segments - 1);
        if (startAngle <= angle) {
            points.push_back({centre.x + std::sin(angle) * radius, centre.y + std::cos(angle) * radius});
        }
    }
}

}  // namespace

void hxRenderer::fillRect(const hxRect<float>& rect, const hxColorF& color) {
    fillBox({rect.x1, rect.y1}, {rect.x2, rect.y1}, {rect.x2, rect.y2}, {rect.x1, rect.y2}, color);
}

void hxRenderer::fillBox(const Point& a, const Point& b, const Point& c, const Point& d, const hxColorF& color) {
    fillPolygon(std::array{a, b, c, d}, color);
}

void hxRenderer::fillPolygon(std::span<const Point> points, const hxColorF& color) {
    if (Renderer* renderer = Renderer::current()) renderer->fillPolygon(points, toColor4F(color));
}

void hxRenderer::fillCircle(const Point& centre, float radius, const hxColorF& color, int segments) {
    if (segments < kMinSegments) return;

    std::vector<Point> points;
    appendRim(points, centre, radius, 0.0f, segments);
    // The last rim point meets the first only up to rounding; repeating the first closes the shape
    // exactly.
    points.push_back(points.front());
    fillPolygon(points, color);
}

void hxRenderer::fillCircle(const Point& centre, float radius, const hxColorF& color, float ratio, int segments) {
    if (ratio == 0.0f || segments < kMinSegments) return;
    // A full disc needs no corner at the centre.
    if (ratio == 1.0f) return fillCircle(centre, radius, color, segments);

    std::vector<Point> points{centre};
    // A ratio of 0.3 starts at 252 degrees. The start gets no point of its own, so with 5 segments
    // the rim holds just 270 and 360 degrees, and the sector is narrower than asked. More segments
    // bring it closer.
    appendRim(points, centre, radius, (1.0f - ratio) * 360.0f * kPi / 180.0f, segments);
    points.push_back(centre);
    fillPolygon(points, color);
}

void hxRenderer::drawRect(const hxRect<float>& rect, const hxColorF& color) {
    const Point corners[] = {{rect.x1, rect.y1}, {rect.x2, rect.y1}, {rect.x2, rect.y2}, {rect.x1, rect.y2}};
    if (Renderer* renderer = Renderer::current()) renderer->drawPolygon(corners, toColor4F(color));
}

void hxRenderer::drawLine(const Point& from, const Point& to, const hxColorF& color) {
    if (Renderer* renderer = Renderer::current()) renderer->drawLine(from, to, toColor4F(color));
}

void hxRenderer::drawLines(std::span<const Point> points, const hxColorF& color) {
    // Starting at 1 pairs each point with the one before it, and draws nothing for an empty list
    // or a single point.
    for (size_t i = 1; i < points.size(); ++i) {
        drawLine(points[i - 1], points[i], color);
    }
}

void hxRenderer::drawCircle(const Point& centre, float radius, const hxColorF& color, int segments) {
    if (Renderer* renderer = Renderer::current()) renderer->drawCircle(centre, radius, segments, toColor4F(color));
}
