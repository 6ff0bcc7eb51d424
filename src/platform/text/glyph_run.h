#pragma once

#include <optional>
#include <vector>

#include "platform/render/bounds.h"

namespace platform {

class Font;
class Renderer;

/// A stroke about each glyph; none at width 0.
struct TextOutline {
    Color4B color;
    float width = 0;

    bool operator==(const TextOutline&) const = default;
};

/// A copy of the text behind it.
struct TextShadow {
    Color4B color;
    Vec2 offset;

    bool operator==(const TextShadow&) const = default;
};

struct TextPaint {
    Color4B color;
    TextOutline outline = {};
    std::optional<TextShadow> shadow = {};
    std::uint8_t opacity = 255;  ///< Fades all of the above.

    bool operator==(const TextPaint&) const = default;
};

/// Laid-out glyphs of one font and size, and the drawing of them. They are rasterised at the size they have on the
/// screen and set on whole pixels, so text is sharp under any scale; the quads are kept until something changes.
class GlyphRun {
public:
    /// Starts again with no glyphs.
    void reset(Font& font, float fontSize);
    /// `pen` is where the glyph starts on its baseline, in the node's space.
    void add(char32_t character, Vec2 pen);

    void draw(Renderer& renderer, const Affine& toWorld, const TextPaint& paint);

private:
    struct Glyph {
        char32_t character;
        Vec2 pen;
    };

    /// A box that holds all the ink, with room to spare.
    Rect getReach(const TextPaint& paint) const;
    float chooseRasterScale(float screenScale);
    void buildQuads();
    void addLayer(float outlineWidth, Vec2 offset, Color4B color);

    Font* m_font = nullptr;
    float m_fontSize = 0;
    std::vector<Glyph> m_glyphs;
    Bounds m_pens;
    float m_lastScreenScale = 0;

    std::vector<Quad> m_quads;  ///< In raster pixels; made for the three values below.
    float m_rasterScale = 0;
    TextPaint m_paint;
    unsigned m_atlasEdition = 0;
};

}  // namespace platform
