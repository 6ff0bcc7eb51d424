/*
 * Measures and rasterises glyphs through SDL_ttf, with two handles on the same font file. One
 * stays at a fixed large size and yields advances and line measures as fractions; the other is
 * resized for each glyph that is drawn. Font::get keeps one object per file name and falls back to
 * a shared system font. Advances are kept once measured, while bitmaps are rendered anew on every
 * call.
 */
#include "platform/text/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/render/sdl_surface.h"

namespace platform {
namespace {

/// The library measures in whole pixels; at this size the rounding is too small to matter.
constexpr int kMeasuringSize = 1000;
// Half the font size for each character that is not a control character, so layout still works
// when no font opens.
constexpr float kAdvanceWithoutFont = 0.5f;

/// In order of preference; the first has Hangul.
constexpr std::array kSystemFonts{
    "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

bool isControl(char32_t character) {
    return character < U' ';
}

float toFraction(int measure) {
    return static_cast<float>(measure) / kMeasuringSize;
}

// When no path opens, this still returns the last font tried, never null, so Font::get can
// dereference it and callers get the fallback measures.
std::shared_ptr<Font> openSystemFont() {
    std::shared_ptr<Font> font;
    for (const char* path : kSystemFonts) {
        font = std::make_shared<Font>(path);
        if (font->isOpen()) return font;
    }
    writeLog(LogPriority::Warning, "text", "No system font was found; install fonts-nanum");
    return font;
}

/// Copies the part of an 8-bit surface that has ink. The pen is at (`penX`, `baselineY`) in the surface.
GlyphBitmap cropToInk(const SDL_Surface& surface, int penX, int baselineY) {
    // Rows are pitch bytes apart, which may be more than the width because of padding.
    const auto row = [&](int y) { return static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch; };
    // The box starts inside out, and right and bottom are exclusive. Any ink makes right at least
    // 1, so 0 afterwards means a blank glyph.
    int left = surface.w, right = 0, top = surface.h, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (row(y)[x] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    if (right == 0) return {};

    // Turns surface positions into distances from the pen: with the pen at x 5 and ink from column
    // 7, left is 2; with the baseline at row 20 and ink from row 6, top is 14.
    GlyphBitmap bitmap{left - penX, baselineY - top, right - left, bottom - top, {}};
    for (int y = top; y < bottom; ++y) {
        bitmap.coverage.insert(bitmap.coverage.end(), row(y) + left, row(y) + right);
    }
    return bitmap;
}

}  // namespace

// The font must be closed before the library is released, as this may be the last user. A
// unique_ptr skips its deleter when null, so open has to call TTF_Quit itself when a file fails to
// open.
void Font::Closer::operator()(TTF_Font* font) const {
    TTF_CloseFont(font);
    TTF_Quit();
}

Font::Handle Font::open(const std::string& fullPath) {
    // The library counts its users; each open handle is one.
    if (TTF_Init() != 0) return nullptr;
    Handle handle(TTF_OpenFont(fullPath.c_str(), kMeasuringSize));
    if (handle) {
        TTF_SetFontHinting(handle.get(), TTF_HINTING_NONE);
    } else {
        TTF_Quit();
    }
    return handle;
}

Font& Font::get(const std::string& file) {
    static const std::shared_ptr<Font> systemFont = openSystemFont();
    static std::map<std::string, std::shared_ptr<Font>> fonts;

    // A name that fails to open is stored with the system font, so the file is not tried again.
    // The empty name goes straight to the system font.
    std::shared_ptr<Font>& font = fonts[file];
    if (!font && !file.empty()) font = std::make_shared<Font>(Files::find(file));
    if (!font || !font->isOpen()) font = systemFont;
    return *font;
}

Font::Font(const std::string& fullPath) : m_measuring(open(fullPath)), m_drawing(open(fullPath)) {
    if (isOpen()) {
        m_ascent = toFraction(TTF_FontAscent(m_measuring.get()));
        m_lineHeight = toFraction(TTF_FontHeight(m_measuring.get()));
    }
    // Filled even when the font is not open, since getAdvance reads this table without a check.
    // Both handles are set by then, and measureAdvance depends on them.
    for (char32_t character = 0; character < m_asciiAdvances.size(); ++character) {
        m_asciiAdvances[character] = measureAdvance(character);
    }
}

float Font::getAdvance(char32_t character) {
    if (character < m_asciiAdvances.size()) return m_asciiAdvances[character];
    const auto [entry, isNew] = m_otherAdvances.try_emplace(character);
    if (isNew) entry->second = measureAdvance(character);
    return entry->second;
}

float Font::measureAdvance(char32_t character) const {
    if (isControl(character)) return 0;
    if (!isOpen()) return kAdvanceWithoutFont;
    int advance = 0;
    TTF_GlyphMetrics32(m_measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
    return toFraction(advance);
}

GlyphBitmap Font::rasterise(char32_t character, int pixelSize, int outline) {
    if (!isOpen() || isControl(character)) return {};
    TTF_Font* font = m_drawing.get();
    // The handle keeps the outline of the previous call, so it is cleared first to measure the
    // bare glyph; the outline is added by hand below.
    TTF_SetFontOutline(font, 0);
    TTF_SetFontSize(font, pixelSize);

    // The surface is a line of text, grown wherever the glyph overhangs it and by the outline on every side.
    int inkLeft = 0;
    int inkTop = 0;
    TTF_GlyphMetrics32(font, character, &inkLeft, nullptr, nullptr, &inkTop, nullptr);
    // A glyph that starts 2 pixels left of the pen, with an outline of 3, puts the pen at column
    // 5.
    const int penX = std::max(-inkLeft, 0) + outline;
    const int baselineY = std::max(TTF_FontAscent(font), inkTop) + outline;

    TTF_SetFontOutline(font, outline);
    // Shaded rendering gives an 8-bit surface whose background is 0, which is what cropToInk takes
    // for no ink.
    const Surface surface(TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}));
    return surface ? cropToInk(*surface, penX, baselineY) : GlyphBitmap{};
}

}  // namespace platform
