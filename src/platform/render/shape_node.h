#pragma once

#include <vector>

#include "platform/scene/node.h"

namespace platform {

/// A node that keeps lines, polygons and circles, given in its own space, and draws them in the order added.
class ShapeNode : public Node {
public:
    static constexpr float kDefaultLineWidth = 2;

    void addLine(Vec2 from, Vec2 to, const Color4F& color, float width = kDefaultLineWidth);
    /// A convex polygon, with a border when `borderWidth` is above 0.
    void addPolygon(std::vector<Vec2> points, const Color4F& fill, float borderWidth = 0, const Color4F& border = {});
    void addCircle(Vec2 centre, float radius, int segments, const Color4F& fill, float borderWidth = 0,
                   const Color4F& border = {});
    void clear() { m_shapes.clear(); }

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    struct Shape {
        std::vector<Vec2> points;
        Color4F fill;
        float borderWidth;
        Color4F border;
    };

    std::vector<Shape> m_shapes;
};

}  // namespace platform
