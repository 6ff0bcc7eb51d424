/*
 * Cuts marked-up text into plain runs and tags, and appends elements in the order in which they
 * are met. The state between them is m_style, whose colour the tags change and each new element
 * copies. initDefaultSetting() has to come first, since it fills that style and the width from
 * which spacers are measured.
 */
#include "engine/ui/semi_html_text.h"

#include <cstdlib>

#include "engine/color.h"

using namespace platform;

namespace {

constexpr float kOutlineWidth = 1.0f;
constexpr auto kNotFound = std::string_view::npos;

/// The digits are RRGGBBAA. Fewer are filled from the left, so six read as 00RRGGBB.
Color4B parseColor(std::string_view digits) {
    // The view need not end in a null character, so strtoul gets a copy. No digits at all give 0,
    // which makes every channel 0, alpha included.
    const unsigned long value = std::strtoul(std::string(digits).c_str(), nullptr, 16);
    const auto byteAt = [value](int shift) { return static_cast<std::uint8_t>(value >> shift); };
    return {byteAt(24), byteAt(16), byteAt(8), byteAt(0)};
}

}  // namespace

hxSemiHtmlText* hxSemiHtmlText::create() {
    return platform::create<hxSemiHtmlText>();
}

void hxSemiHtmlText::initDefaultSetting(const std::string& font, const hxColorF& color, int size,
                                        const CVector2<float>& area, bool outline, const hxColorF& outlineColor) {
    m_defaultColor = toColor4B(color);
    m_style.font = font;
    m_style.fontSize = static_cast<float>(size);
    m_style.color = m_defaultColor;
    m_style.outline = outline ? TextOutline{withAlpha(toColor3B(outlineColor)), kOutlineWidth} : TextOutline{};

    setFitsContent(false);
    setContentSize({area.x, area.y});
    setAnchorPoint(kAnchorTopLeft);
}

void hxSemiHtmlText::setSemiHtmlText(std::string_view text) {
    // A colour left open by an earlier call does not carry over.
    m_style.color = m_defaultColor;
    while (!text.empty()) {
        const size_t open = text.find('<');
        // When there is no '<', this search starts at npos and fails as well, so the one test
        // below covers both plain text and an unclosed tag.
        const size_t close = text.find('>', open);
        if (close == kNotFound) {
            addRun(text);
            return;
        }
        addRun(text.substr(0, open));
        applyTag(text.substr(open + 1, close - open - 1));
        // For "a<br>b", open is 1 and close is 4: the run is "a", the tag is "br", and "b" remains
        // for the next round.
        text.remove_prefix(close + 1);
    }
}

void hxSemiHtmlText::addRun(std::string_view run) {
    if (const size_t newline = run.find('\n'); newline != kNotFound) {
        // createWithSet() makes a spacer of empty text, so without this test a leading newline
        // would give two.
        if (newline > 0) createWithSet(run.substr(0, newline));
        addSpacer();
        run.remove_prefix(newline + 1);
    }
    if (!run.empty()) createWithSet(run);
}

void hxSemiHtmlText::applyTag(std::string_view tag) {
    // The colour tags match by their beginning, because one carries a value, but "br" has to match
    // whole.
    if (tag.starts_with("/color")) {
        m_style.color = m_defaultColor;
    } else if (tag.starts_with("color")) {
        const size_t equals = tag.find('=');
        m_style.color = parseColor(equals == kNotFound ? "" : tag.substr(equals + 1));
    } else if (tag == "br") {
        addSpacer();
    }
}

void hxSemiHtmlText::createWithSet(std::string_view text) {
    if (text.empty()) {
        addSpacer();
        return;
    }
    Text element = m_style;
    element.text = text;
    addText(std::move(element));
}

void hxSemiHtmlText::addSpacer() {
    auto* spacer = platform::create<Node>();
    spacer->setContentSize({getContentSize().width * 0.5f, m_style.fontSize});
    addNode(spacer);
}
