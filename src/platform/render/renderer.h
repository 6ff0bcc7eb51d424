#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/render/bounds.h"
#include "platform/render/material.h"
#include "platform/render/vertex.h"

namespace platform {

class Batcher;
class GpuDevice;
class Mesh;

/// What nodes draw with. The picture is as if everything were painted in the order given; what cannot be seen is
/// dropped and the rest goes out in as few draw calls as that order allows. Without a graphics context it does the
/// same sorting and counting, and paints nothing.
class Renderer {
public:
    struct Stats {
        int drawCalls = 0;
        int quads = 0;  ///< A lone triangle counts as one.
    };

    Renderer();
    ~Renderer();

    /// The renderer that is between `beginFrame` and `endFrame`, or null.
    static Renderer* current();

    /// The pixels of the window that the world fills. Without one, a world unit is a pixel.
    void setViewport(const Rect& pixels) { m_viewport = pixels; }

    void beginFrame(Size worldSize);
    void endFrame();

    /// Of the frame being drawn, or after `endFrame` of the last one.
    const Stats& getStats() const { return m_stats; }
    int getDrawCalls() const { return m_stats.drawCalls; }

    /// Clips nest: only what lies within all of them is drawn.
    void pushClip(const Rect& world);
    void popClip();
    /// Whether any of a rectangle in a node's space can be seen, for nodes that have work to save.
    bool isVisible(const Rect& local, const Affine& toWorld) const;
    /// Window pixels to a world unit.
    float getPixelScale() const { return m_pixelScale; }

    void drawQuads(std::span<const Quad> quads, const Material& material, const Affine& toWorld);
    /// Draws `quadCount` times six indices of the mesh, from those of `firstQuad` on, in one call.
    void drawMesh(Mesh& mesh, int firstQuad, int quadCount, const Material& material, const Affine& toWorld);
    void drawQuad(const Quad& quad, const Material& material, const Affine& toWorld) {
        drawQuads({&quad, 1}, material, toWorld);
    }
    void fillRect(const Rect& world, Color4B color);

    /// Runs a custom draw command at this place in the drawing order, with `toWorld` loaded for the shapes below.
    void runCommand(const Affine& toWorld, const std::function<void()>& command);
    /// The same, but at the end of the frame, above everything else.
    void runCommandOnTop(const Affine& toWorld, std::function<void()> command);

    /// Shapes, in the space that the running command loaded, or else in the world's. A polygon is filled as a fan
    /// about its first point.
    void fillPolygon(std::span<const Vec2> points, const Color4F& color);
    void drawLine(Vec2 from, Vec2 to, const Color4F& color, float width = 1);
    void drawPolygon(std::span<const Vec2> points, const Color4F& color, float width = 1);
    void drawCircle(Vec2 centre, float radius, int segments, const Color4F& color, float width = 1);

private:
    void flush();

    std::unique_ptr<Batcher> m_batcher;
    std::unique_ptr<GpuDevice> m_device;
    std::optional<Rect> m_viewport;
    float m_pixelScale = 1;
    std::vector<Bounds> m_clips;  ///< The first is the whole world.
    Affine m_commandTransform;
    std::vector<std::pair<Affine, std::function<void()>>> m_topCommands;
    std::vector<Quad> m_placedQuads;
    Stats m_stats;
};

/// The corners of a regular polygon that stands in for a circle, anticlockwise from its right.
std::vector<Vec2> circlePoints(Vec2 centre, float radius, int segments);

}  // namespace platform
