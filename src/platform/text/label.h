#pragma once

#include <string>
#include <string_view>

#include "platform/scene/node.h"
#include "platform/text/alignment.h"
#include "platform/text/glyph_run.h"

namespace platform {

/// UTF-8 text in one font, size and colour (the node's), anchored at its centre. It is aligned in an area and wraps
/// at the area's width; an axis of 0 or less takes the text's own size. The area is the content size, and text that
/// is too high for it spills over rather than vanishing. Setting the text it already has costs nothing.
class Label : public Node {
public:
    /// `font` is a file under the search paths. Any other name, the empty one included, gives the system font.
    bool init(std::string_view text, const std::string& font, float fontSize, Size area = {},
              HAlign horizontal = HAlign::Left, VAlign vertical = VAlign::Top);

    void setText(std::string_view text);
    const std::string& getText() const { return m_text; }

    const Font& getFont() const { return *m_font; }
    void setFontSize(float fontSize);
    float getFontSize() const { return m_fontSize; }
    void setArea(Size area);
    Size getArea() const { return m_area; }
    void setAlignment(HAlign horizontal, VAlign vertical);

    /// The node's colour tints neither of these; its opacity fades both.
    void setOutline(Color4B color, float width) { m_outline = {color, width}; }
    void setShadow(Color4B color, Vec2 offset) { m_shadow = TextShadow{color, offset}; }
    const TextOutline& getOutline() const { return m_outline; }

    /// The room that the wrapped text takes, whatever the area.
    Size getTextSize() const;
    int getLineCount() const;

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    struct Layout;

    Layout layOut() const;
    void onLayoutChanged();
    void placeGlyphs();

    std::string m_text;
    Font* m_font = nullptr;
    float m_fontSize = 0;
    Size m_area;
    HAlign m_horizontal = HAlign::Left;
    VAlign m_vertical = VAlign::Top;
    TextOutline m_outline;
    std::optional<TextShadow> m_shadow;
    GlyphRun m_run;
    bool m_glyphsPlaced = false;
};

}  // namespace platform
