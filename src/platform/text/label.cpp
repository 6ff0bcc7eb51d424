/*
 * Turns one text in one font into a run of placed glyphs that is drawn again each frame. A new
 * text, font size or area goes through onLayoutChanged, which settles the content size at once and
 * leaves the glyphs to the next draw. layOut stores nothing, so each measuring getter and each
 * placing of glyphs breaks the text into lines afresh. init must come first, since measuring
 * dereferences the font.
 */
#include "platform/text/label.h"

#include <algorithm>

#include "platform/text/font.h"
#include "platform/text/text_layout.h"

namespace platform {
namespace {

/// How much of the spare room goes before the text.
float leadingShare(HAlign alignment) {
    return alignment == HAlign::Left ? 0 : alignment == HAlign::Center ? 0.5f : 1;
}

float leadingShare(VAlign alignment) {
    return alignment == VAlign::Top ? 0 : alignment == VAlign::Center ? 0.5f : 1;
}

}  // namespace

struct Label::Layout {
    std::vector<TextCell> cells;
    std::vector<TextLine> lines;
    float lineHeight = 0;
    Size size;
};

bool Label::init(std::string_view text, const std::string& font, float fontSize, Size area, HAlign horizontal,
                 VAlign vertical) {
    m_text = text;
    m_font = &Font::get(font);
    m_fontSize = fontSize;
    m_area = area;
    setAlignment(horizontal, vertical);
    setAnchorPoint(kAnchorCentre);
    onLayoutChanged();
    return true;
}

void Label::setText(std::string_view text) {
    if (text == m_text) return;
    m_text = text;
    onLayoutChanged();
}

void Label::setFontSize(float fontSize) {
    if (fontSize == m_fontSize) return;
    m_fontSize = fontSize;
    onLayoutChanged();
}

void Label::setArea(Size area) {
    m_area = area;
    onLayoutChanged();
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    m_horizontal = horizontal;
    m_vertical = vertical;
    // Alignment only moves glyphs inside the box, so the content size needs no new measuring.
    m_glyphsPlaced = false;
}

Size Label::getTextSize() const {
    return layOut().size;
}

int Label::getLineCount() const {
    return static_cast<int>(layOut().lines.size());
}

void Label::draw(Renderer& renderer, const Affine& toWorld) {
    if (!m_glyphsPlaced) placeGlyphs();
    // Colour, outline, shadow and opacity are handed over at each draw, so changing them leaves
    // the placed glyphs valid.
    m_run.draw(renderer, toWorld, {withAlpha(getColor()), m_outline, m_shadow, getOpacity()});
}

Label::Layout Label::layOut() const {
    Layout layout;
    layout.cells.reserve(m_text.size());
    appendCells(layout.cells, m_text, *m_font, m_fontSize);
    layout.lines = breakLines(layout.cells, m_area.width);
    layout.lineHeight = m_font->getLineHeight() * m_fontSize;
    for (const TextLine& line : layout.lines) {
        // The widest line gives the width. An empty text has no lines, and so a size of 0 by 0.
        layout.size.width = std::max(layout.size.width, line.width);
        layout.size.height += layout.lineHeight;
    }
    return layout;
}

void Label::onLayoutChanged() {
    m_glyphsPlaced = false;
    // With a whole area the size is known, and the text need not be looked at until it is drawn.
    const Size natural = m_area.width > 0 && m_area.height > 0 ? m_area : getTextSize();
    // Each axis is settled by itself: an area of (200, 0) keeps the width of 200, wraps there, and
    // takes its height from the wrapped lines.
    setContentSize(
        {m_area.width > 0 ? m_area.width : natural.width, m_area.height > 0 ? m_area.height : natural.height});
}

void Label::placeGlyphs() {
    const Layout layout = layOut();
    const Size box = getContentSize();
    // y grows upward. In a box 100 high, centred text 40 high starts at 100 - 60 * 0.5 = 70. Text
    // 140 high makes the spare room negative and starts at 120, so it sticks out by 20 at both
    // ends.
    const float top = box.height - (box.height - layout.size.height) * leadingShare(m_vertical);

    m_run.reset(*m_font, m_fontSize);
    Vec2 pen{0, top - m_font->getAscent() * m_fontSize};
    for (const TextLine& line : layout.lines) {
        pen.x = (box.width - line.width) * leadingShare(m_horizontal);
        for (size_t i = line.begin; i < line.end; ++i) {
            m_run.add(layout.cells[i].character, pen);
            pen.x += layout.cells[i].advance;
        }
        pen.y -= layout.lineHeight;
    }
    m_glyphsPlaced = true;
}

}  // namespace platform
