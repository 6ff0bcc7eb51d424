#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace platform {

/// How much of each pixel a glyph covers, the top row first.
struct GlyphBitmap {
    int left = 0;  ///< From the pen to the first column.
    int top = 0;   ///< From the baseline up to the top of the first row.
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// A typeface. Its measures are fractions of the font size and free of hinting, so a text wraps the same at every
/// scale, and they need no window.
class Font {
public:
    /// The font of a file under the search paths, or else the system font. It lasts as long as the program.
    static Font& get(const std::string& file);

    /// A font whose file cannot be opened has plausible measures and no glyphs.
    explicit Font(const std::string& fullPath);

    bool isOpen() const { return m_measuring && m_drawing; }

    float getAscent() const { return m_ascent; }
    float getLineHeight() const { return m_lineHeight; }
    float getAdvance(char32_t character);

    /// With an `outline` above 0, gives the stroke that reaches that far to either side of the glyph's edge.
    GlyphBitmap rasterise(char32_t character, int pixelSize, int outline);

private:
    struct Closer {
        void operator()(_TTF_Font* font) const;
    };
    using Handle = std::unique_ptr<_TTF_Font, Closer>;

    static Handle open(const std::string& fullPath);
    float measureAdvance(char32_t character) const;

    Handle m_measuring;
    Handle m_drawing;  ///< Apart from the other, since it changes size all the time.
    float m_ascent = 0.8f;
    float m_lineHeight = 1;
    std::array<float, 128> m_asciiAdvances{};
    std::unordered_map<char32_t, float> m_otherAdvances;
};

}  // namespace platform
