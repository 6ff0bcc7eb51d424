/*
 * Stores shapes as lists of points and replays them through the renderer on each draw. Lines and
 * circles are reduced to polygons when added, so drawing knows one kind of shape.
 */
#include "platform/render/shape_node.h"

#include "platform/render/renderer.h"

namespace platform {

void ShapeNode::addLine(Vec2 from, Vec2 to, const Color4F& color, float width) {
    // With two points the fill draws nothing and the border is the line, so a width of 0 shows
    // nothing.
    addPolygon({from, to}, color, width, color);
}

void ShapeNode::addPolygon(std::vector<Vec2> points, const Color4F& fill, float borderWidth, const Color4F& border) {
    m_shapes.push_back({std::move(points), fill, borderWidth, border});
}

void ShapeNode::addCircle(Vec2 centre, float radius, int segments, const Color4F& fill, float borderWidth,
                          const Color4F& border) {
    addPolygon(circlePoints(centre, radius, segments), fill, borderWidth, border);
}

void ShapeNode::draw(Renderer& renderer, const Affine& toWorld) {
    // Capturing by reference holds because `runCommand` calls the lambda before it returns.
    renderer.runCommand(toWorld, [&] {
        for (const Shape& shape : m_shapes) {
            renderer.fillPolygon(shape.points, shape.fill);
            // Comes after the fill, so the border's inner half covers the fill's edge.
            if (shape.borderWidth > 0) renderer.drawPolygon(shape.points, shape.border, shape.borderWidth);
        }
    });
}

}  // namespace platform
