// Plain shapes in a colour, drawn at once. Call it from a node's draw command, whose transform then applies;
// outside the drawing of a frame it does nothing.
#pragma once

#include <span>

#include "engine/geometry.h"
#include "engine/singleton.h"

class hxRenderer : public hxSingleton<hxRenderer> {
public:
    using Point = CVector2<float>;

    void fillRect(const hxRect<float>& rect, const hxColorF& color);
    void fillBox(const Point& a, const Point& b, const Point& c, const Point& d, const hxColorF& color);
    void fillPolygon(std::span<const Point> points, const hxColorF& color);
    /// A disc of fewer than two segments is not drawn.
    void fillCircle(const Point& centre, float radius, const hxColorF& color, int segments);
    /// The last `ratio` of a clockwise turn, which ends at the top of the disc.
    void fillCircle(const Point& centre, float radius, const hxColorF& color, float ratio, int segments);

    void drawRect(const hxRect<float>& rect, const hxColorF& color);
    void drawLine(const Point& from, const Point& to, const hxColorF& color);
    /// An open line through the points.
    void drawLines(std::span<const Point> points, const hxColorF& color);
    void drawCircle(const Point& centre, float radius, const hxColorF& color, int segments);
};
