#pragma once

#include <array>
#include <cstdint>

#include "platform/base/color.h"
#include "platform/base/geometry.h"

namespace platform {

/// A corner as the graphics card takes it. The colour is premultiplied; v runs down from the top of the picture.
struct Vertex {
    float x = 0;
    float y = 0;
    float z = 0;
    Color4B color;
    float u = 0;
    float v = 0;
};
static_assert(sizeof(Vertex) == 24);

/// Where shaders find the fields of a `Vertex`.
enum VertexAttribute : unsigned { kPositionAttribute, kColorAttribute, kTexCoordAttribute };

/// Corners in the order bottom left, top left, bottom right, top right.
using Quad = std::array<Vertex, 4>;

/// The two triangles of a quad.
inline constexpr std::array<std::uint16_t, 6> kQuadIndices{0, 1, 2, 3, 2, 1};

/// The texture coordinates of a quad's four edges.
struct TexCoords {
    float left = 0;
    float top = 0;
    float right = 1;
    float bottom = 1;

    /// Of a rectangle in pixels, measured from the top-left corner of a texture.
    static TexCoords of(const Rect& pixels, Size textureSize);
};

Quad makeQuad(const Rect& area, const TexCoords& coords, Color4B premultipliedColor);
/// A quad whose second triangle has no area, so that triangles batch with everything else.
Quad makeTriangle(const Vertex& a, const Vertex& b, const Vertex& c);

Color4B premultiply(Color4B color, std::uint8_t opacity = 255);
Color4B premultiply(Color3B color, std::uint8_t opacity);
Color4B premultiply(const Color4F& color);
/// Multiplies channel by channel, as a tint does.
Color4B modulate(Color4B a, Color4B b);

}  // namespace platform
