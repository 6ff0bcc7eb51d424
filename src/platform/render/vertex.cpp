/*
 * Builds the corners that the graphics card takes, and the premultiplied colours they carry.
 * Colours are reduced to bytes first and then multiplied through `scaled`, so all of them round
 * alike. Everything here works on values and keeps no state.
 */
#include "platform/render/vertex.h"

#include <algorithm>

namespace platform {
namespace {

// Adding 127 rounds to the nearest: 1 * 127 gives 254 / 255 = 0, and 1 * 128 gives 255 / 255 = 1.
std::uint8_t scaled(int channel, int alpha) {
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

// Clamps to 0 and 1, then rounds: 0.5 gives 128, 2.0 gives 255, and NaN fails the comparison and
// gives 0.
std::uint8_t toByte(float channel) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): right for a positive channel, and no library call for each vertex.
    return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.0f) * 255 + 0.5f) : 0;
}

}  // namespace

// Neither side of the texture may be 0. A rectangle at x 64, 128 wide, in a texture 256 wide runs
// from 0.25 to 0.75.
TexCoords TexCoords::of(const Rect& pixels, Size textureSize) {
    return {pixels.x / textureSize.width, pixels.y / textureSize.height, (pixels.x + pixels.width) / textureSize.width,
            (pixels.y + pixels.height) / textureSize.height};
}

Quad makeQuad(const Rect& area, const TexCoords& coords, Color4B premultipliedColor) {
    const float right = area.x + area.width;
    const float top = area.y + area.height;
    return {{{area.x, area.y, 0, premultipliedColor, coords.left, coords.bottom},
             {area.x, top, 0, premultipliedColor, coords.left, coords.top},
             {right, area.y, 0, premultipliedColor, coords.right, coords.bottom},
             {right, top, 0, premultipliedColor, coords.right, coords.top}}};
}

Quad makeTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    // With `kQuadIndices` the triangles are a, b, c and c, c, b.
    return {a, b, c, c};
}

// The channels are scaled by the combined alpha: red 255 with alpha 128 at opacity 128 gives alpha
// 64 and red 64.
Color4B premultiply(Color4B color, std::uint8_t opacity) {
    const std::uint8_t alpha = scaled(color.a, opacity);
    return {scaled(color.r, alpha), scaled(color.g, alpha), scaled(color.b, alpha), alpha};
}

Color4B premultiply(Color3B color, std::uint8_t opacity) {
    return premultiply(withAlpha(color, opacity));
}

Color4B premultiply(const Color4F& color) {
    return premultiply(Color4B{toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)});
}

Color4B modulate(Color4B a, Color4B b) {
    return {scaled(a.r, b.r), scaled(a.g, b.g), scaled(a.b, b.b), scaled(a.a, b.a)};
}

}  // namespace platform
