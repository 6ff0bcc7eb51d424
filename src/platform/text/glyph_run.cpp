#include "platform/text/glyph_run.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/render/renderer.h"
#include "platform/text/glyph_atlas.h"

namespace platform {
namespace {

constexpr int kSubpixels = GlyphAtlas::kSubpixels;
/// Larger text is stretched, so that a few huge letters cannot crowd out the atlas.
constexpr float kMaxRasterSize = 128;
/// Above this size nobody sees a third of a pixel, and one picture to a glyph is enough.
constexpr float kMaxFinelySpacedSize = 36;
constexpr float kMinVisibleSize = 1;

bool isNearly(float a, float b) {
    return std::abs(a - b) <= 0.001f * std::abs(b);
}

int toSubpixels(float pixels) {
    return static_cast<int>(std::lround(pixels * kSubpixels));
}

/// From raster pixels to the world. Where those match the window's one to one, the grids are made to coincide.
Affine placeRaster(const Affine& toWorld, float rasterScale, float pixelScale) {
    const Affine placed{toWorld.a / rasterScale,
                        toWorld.b / rasterScale,
                        toWorld.c / rasterScale,
                        toWorld.d / rasterScale,
                        toWorld.tx,
                        toWorld.ty};
    const float pixel = 1 / pixelScale;
    if (!isNearly(placed.a, pixel) || !isNearly(placed.d, pixel)) return placed;
    return {pixel, 0, 0, pixel, std::round(placed.tx * pixelScale) * pixel, std::round(placed.ty * pixelScale) * pixel};
}

}  // namespace

void GlyphRun::reset(Font& font, float fontSize) {
    m_font = &font;
    m_fontSize = fontSize;
    m_glyphs.clear();
    m_pens = {};
}

void GlyphRun::add(char32_t character, Vec2 pen) {
    if (character <= U' ') return;
    m_glyphs.push_back({character, pen});
    m_pens.include(pen.x, pen.y);
    m_atlasEdition = 0;
}

void GlyphRun::draw(Renderer& renderer, const Affine& toWorld, const TextPaint& paint) {
    if (m_glyphs.empty() || paint.opacity == 0 || !renderer.isVisible(getReach(paint), toWorld)) return;
    const float screenScale =
        std::max(std::hypot(toWorld.a, toWorld.b), std::hypot(toWorld.c, toWorld.d)) * renderer.getPixelScale();
    if (!(screenScale * m_fontSize >= kMinVisibleSize)) return;

    GlyphAtlas& atlas = GlyphAtlas::instance();
    const float rasterScale = chooseRasterScale(screenScale);
    if (m_atlasEdition != atlas.getEdition() || !isNearly(rasterScale, m_rasterScale) || paint != m_paint) {
        m_rasterScale = rasterScale;
        m_paint = paint;
        buildQuads();
        // The atlas may have filled up halfway, taking the first glyphs with it.
        if (m_atlasEdition != atlas.getEdition()) buildQuads();
    }
    renderer.drawQuads(m_quads, {atlas.getTexture()}, placeRaster(toWorld, m_rasterScale, renderer.getPixelScale()));
}

Rect GlyphRun::getReach(const TextPaint& paint) const {
    const Vec2 shadow = paint.shadow ? paint.shadow->offset : Vec2{};
    const float margin = 1.25f * m_fontSize + paint.outline.width + std::hypot(shadow.x, shadow.y);
    return Bounds{m_pens.left - margin, m_pens.bottom - margin, m_pens.right + margin, m_pens.top + margin}.toRect();
}

float GlyphRun::chooseRasterScale(float screenScale) {
    const float lastScale = std::exchange(m_lastScreenScale, screenScale);
    float size = screenScale * m_fontSize;
    // Text that is growing or shrinking would need new glyphs in every frame. Until it comes to rest it is stretched
    // from a few sizes, half an octave apart, that all such text shares.
    if (lastScale != 0 && !isNearly(screenScale, lastScale)) size = std::exp2(std::ceil(2 * std::log2(size)) / 2);
    return std::min(size, kMaxRasterSize) / m_fontSize;
}

void GlyphRun::buildQuads() {
    m_atlasEdition = GlyphAtlas::instance().getEdition();
    m_quads.clear();
    const bool outlined = m_paint.outline.width > 0;
    if (const auto& shadow = m_paint.shadow) {
        if (outlined) addLayer(m_paint.outline.width, shadow->offset, shadow->color);
        addLayer(0, shadow->offset, shadow->color);
    }
    if (outlined) addLayer(m_paint.outline.width, {}, m_paint.outline.color);
    addLayer(0, {}, m_paint.color);
}

void GlyphRun::addLayer(float outlineWidth, Vec2 offset, Color4B color) {
    const float rasterSize = m_fontSize * m_rasterScale;
    const int outline = outlineWidth > 0 ? std::max(toSubpixels(outlineWidth * m_rasterScale), 1) : 0;
    const Color4B paint = premultiply(color, m_paint.opacity);

    for (const Glyph& glyph : m_glyphs) {
        const Vec2 pen = (glyph.pen + offset) * m_rasterScale;
        const float column = std::floor(pen.x + 0.5f / kSubpixels);
        const int shift = std::clamp(toSubpixels(pen.x - column), 0, kSubpixels - 1);
        const bool fine = rasterSize <= kMaxFinelySpacedSize;

        auto [area, coords] =
            GlyphAtlas::instance().find({m_font, glyph.character, toSubpixels(rasterSize), outline, fine ? shift : 0});
        if (area.width == 0) continue;
        area.x += fine ? column : std::round(pen.x);
        area.y += std::round(pen.y);
        m_quads.push_back(makeQuad(area, coords, paint));
    }
}

}  // namespace platform
