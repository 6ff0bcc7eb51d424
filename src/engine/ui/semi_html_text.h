// One line of the string sheet's mark-up as rich text. <color=RRGGBBAA> and </color> change and restore the colour;
// <br> is a blank half as wide as the line. Other tags are dropped, and a '<' that is never closed is shown as text.
#pragma once

#include <string>
#include <string_view>

#include "engine/geometry.h"
#include "platform/text/rich_text.h"

class hxSemiHtmlText : public platform::RichText {
public:
    static hxSemiHtmlText* create();

    /// The text wraps at the area's width and hangs from the node's position, its top-left corner.
    void initDefaultSetting(const std::string& font, const hxColorF& color, int size, const CVector2<float>& area,
                            bool outline, const hxColorF& outlineColor);
    /// Appends the line's elements, starting from the default colour.
    void setSemiHtmlText(std::string_view text);
    /// Appends one element in the current colour; the empty text gives a spacer.
    void createWithSet(std::string_view text);

private:
    void addRun(std::string_view run);
    void applyTag(std::string_view tag);
    void addSpacer();

    Text m_style;  ///< Of the next element.
    platform::Color4B m_defaultColor;
};
