/*
 * Takes quads, meshes and shapes in drawing order, drops what lies outside the current clip and
 * passes the rest to the GPU device. Quads are moved into world space and collected in the
 * batcher, and shapes are turned into such quads first; a mesh skips the batcher, so the waiting
 * batches are flushed ahead of it. `beginFrame` resets the clips and the counts, and `endFrame`
 * runs the postponed commands and flushes what is left. Drawing state such as the clip stack and
 * the command transform is shared by all the draw methods.
 */
#include "platform/render/renderer.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "platform/render/batcher.h"
#include "platform/render/gpu_device.h"
#include "platform/render/mesh.h"

namespace platform {
namespace {

Renderer* g_current = nullptr;

bool canPaint() {
    return GpuObject::currentContext() != 0;
}

/// Moves the quad into world space and gives the box around it there.
Bounds place(Quad& quad, const Affine& toWorld) {
    Bounds bounds;
    for (Vertex& vertex : quad) {
        const Vec2 world = toWorld.apply(Vec2{vertex.x, vertex.y});
        vertex.x = world.x;
        vertex.y = world.y;
        bounds.include(world.x, world.y);
    }
    return bounds;
}

/// From the middle of a line to its left edge.
Vec2 edgeOffset(Vec2 from, Vec2 to, float width) {
    const Vec2 along = to - from;
    // The direction is turned a quarter left and cut to half the width: from (0, 0) to (10, 0)
    // with width 2 gives (0, 1). A line without length gets no offset, which avoids dividing by
    // zero.
    return along == Vec2{} ? Vec2{} : Vec2{-along.y, along.x} * (width / 2 / along.length());
}

Vertex plainVertex(Vec2 point, Color4B color) {
    return {point.x, point.y, 0, color};
}

}  // namespace

Renderer::Renderer() : m_batcher(std::make_unique<Batcher>()), m_device(std::make_unique<GpuDevice>()), m_clips(1) {}

Renderer::~Renderer() {
    // A renderer destroyed in the middle of a frame must not stay reachable through `current`.
    if (g_current == this) g_current = nullptr;
}

Renderer* Renderer::current() {
    return g_current;
}

void Renderer::beginFrame(Size worldSize) {
    g_current = this;
    const Rect world{0, 0, worldSize.width, worldSize.height};
    const Rect viewport = m_viewport.value_or(world);
    m_pixelScale = world.width > 0 ? viewport.width / world.width : 1;
    // Starting over with one entry also drops clips that the last frame pushed and did not pop.
    m_clips.assign(1, Bounds::of(world));
    m_stats = {};
    if (canPaint()) m_device->beginFrame(viewport, worldSize);
}

void Renderer::endFrame() {
    // The list is taken out before it runs, so a command that adds another on top does not disturb
    // the loop; the new one waits for the next `endFrame`.
    for (const auto& [toWorld, command] : std::exchange(m_topCommands, {})) {
        runCommand(toWorld, command);
    }
    // Comes after the commands, since their shapes only wait in the batcher until now.
    flush();
    g_current = nullptr;
}

void Renderer::pushClip(const Rect& world) {
    // Each entry is already cut to the one below it, so the last entry alone stands for the whole
    // nest.
    m_clips.push_back(Bounds::of(world).clippedTo(m_clips.back()));
}

void Renderer::popClip() {
    // The world's entry stays, because the draw methods read the last entry without a check.
    if (m_clips.size() > 1) m_clips.pop_back();
}

bool Renderer::isVisible(const Rect& local, const Affine& toWorld) const {
    return Bounds::of(toWorld.apply(local)).overlaps(m_clips.back());
}

void Renderer::drawQuads(std::span<const Quad> quads, const Material& material, const Affine& toWorld) {
    // A streamed draw can use at most `kMaxQuads` quads, the length of the device's index buffer,
    // so longer lists go out in pieces, in order.
    while (quads.size() > Batcher::kMaxQuads) {
        drawQuads(quads.first(Batcher::kMaxQuads), material, toWorld);
        quads = quads.subspan(Batcher::kMaxQuads);
    }

    const Bounds& clip = m_clips.back();
    Bounds extent;
    m_placedQuads.clear();
    // Works on a copy, as `place` overwrites the vertices and the caller's quads must stay in
    // their own space.
    for (Quad quad : quads) {
        const Bounds bounds = place(quad, toWorld);
        if (!bounds.overlaps(clip)) continue;
        extent.include(bounds);
        m_placedQuads.push_back(quad);
    }
    // Only the part inside the clip can paint, so only that part of the extent is reported.
    if (!m_placedQuads.empty()) m_batcher->add(m_placedQuads, extent.clippedTo(clip), material, clip);
}

void Renderer::drawMesh(Mesh& mesh, int firstQuad, int quadCount, const Material& material, const Affine& toWorld) {
    const int listed = static_cast<int>(mesh.getIndices().size() / kQuadIndices.size());
    if (firstQuad < 0) return;
    // Keeps the range within the index list: with 10 quads listed, a start at 8 and a count of 5
    // draws 2.
    quadCount = std::min(quadCount, listed - firstQuad);
    if (quadCount <= 0) return;

    // Quads drawn earlier are still waiting, and would otherwise be painted over the mesh instead
    // of under it.
    flush();
    if (canPaint()) m_device->draw(mesh, firstQuad, quadCount, material, m_clips.back(), toWorld);
    ++m_stats.drawCalls;
    m_stats.quads += quadCount;
}

void Renderer::fillRect(const Rect& world, Color4B color) {
    if (color.a > 0) drawQuad(makeQuad(world, {}, premultiply(color)), {}, Affine{});
}

void Renderer::runCommand(const Affine& toWorld, const std::function<void()>& command) {
    // The outer transform is kept and put back, so a command may run another and then go on in its
    // own space.
    const Affine outer = std::exchange(m_commandTransform, toWorld);
    command();
    m_commandTransform = outer;
}

void Renderer::runCommandOnTop(const Affine& toWorld, std::function<void()> command) {
    m_topCommands.emplace_back(toWorld, std::move(command));
}

void Renderer::fillPolygon(std::span<const Vec2> points, const Color4F& color) {
    const Color4B paint = premultiply(color);
    if (paint.a == 0) return;
    // Five points give the triangles 0-1-2, 0-2-3 and 0-3-4. Fewer than three points draw nothing.
    for (size_t i = 2; i < points.size(); ++i) {
        drawQuad(makeTriangle(plainVertex(points[0], paint), plainVertex(points[i - 1], paint),
                              plainVertex(points[i], paint)),
                 {}, m_commandTransform);
    }
}

void Renderer::drawLine(Vec2 from, Vec2 to, const Color4F& color, float width) {
    const Vec2 aside = edgeOffset(from, to, width);
    const Color4B paint = premultiply(color);
    drawQuad({plainVertex(from - aside, paint), plainVertex(from + aside, paint), plainVertex(to - aside, paint),
              plainVertex(to + aside, paint)},
             {}, m_commandTransform);
}

void Renderer::drawPolygon(std::span<const Vec2> points, const Color4F& color, float width) {
    // Going round two points would draw the same line there and back, which shows in a translucent
    // colour.
    if (points.size() == 2) return drawLine(points[0], points[1], color, width);
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 from = points[i];
        const Vec2 corner = points[(i + 1) % points.size()];
        const Vec2 next = points[(i + 2) % points.size()];
        drawLine(from, corner, color, width);

        // Two edges leave a notch on the outside of their corner.
        const Vec2 before = edgeOffset(from, corner, width);
        const Vec2 after = edgeOffset(corner, next, width);
        // The sign of the cross product tells which way the corner turns. From (0, 0) over (10, 0)
        // to (10, 10) with width 2 the offsets are (0, 1) and (-1, 0), a left turn, so both are
        // negated and the filler spans (10, 0), (10, -1) and (11, 0).
        const float outside = before.x * after.y > before.y * after.x ? -1 : 1;
        fillPolygon(std::array{corner, corner + before * outside, corner + after * outside}, color);
    }
}

void Renderer::drawCircle(Vec2 centre, float radius, int segments, const Color4F& color, float width) {
    drawPolygon(circlePoints(centre, radius, segments), color, width);
}

void Renderer::flush() {
    for (const Batcher::Batch& batch : m_batcher->getBatches()) {
        if (canPaint()) m_device->draw(batch.quads, batch.material, batch.clip);
        // Counted without a context too, so the statistics do not depend on painting.
        ++m_stats.drawCalls;
        m_stats.quads += static_cast<int>(batch.quads.size());
    }
    m_batcher->clear();
}

std::vector<Vec2> circlePoints(Vec2 centre, float radius, int segments) {
    std::vector<Vec2> points;
    for (int i = 0; i < segments; ++i) {
        // Four segments of radius 10 about the origin give, up to rounding, (10, 0), (0, 10),
        // (-10, 0) and (0, -10). With 0 segments the loop does not run, so nothing is divided by
        // zero.
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        points.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    return points;
}

}  // namespace platform
