/*
 * Splits a text into lines, makes a rich text of each and places it below the rows that the one
 * before took. Each line that is not empty is laid out twice, first unwrapped to measure it and
 * then at the wrapping width. The lines are held by weak pointers, since the parent may drop them
 * first. initManager() must come before setText(), which otherwise shows nothing.
 */
#include "engine/ui/semi_html_text_manager.h"

#include <algorithm>

#include "engine/color.h"
#include "engine/lib.h"
#include "engine/ui/semi_html_text.h"

using namespace platform;

namespace {

constexpr int kLineZ = 11;
constexpr float kLineBoxMargin = 2.5f;
constexpr hxColorF kOutlineColor{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

hxSemiHtmlTextManager::~hxSemiHtmlTextManager() {
    removeLines();
}

void hxSemiHtmlTextManager::initManager(Node* parent, const std::string& font, const hxColorF& color, int size,
                                        const CVector2<float>& lineArea, const CVector2<float>& startPosition,
                                        bool outline) {
    parent->addChild(this);
    m_lineParent = parent;
    m_font = font;
    m_textColor = color;
    m_fontSize = size;
    m_lineArea = lineArea;
    m_startPosition = startPosition;
    m_outline = outline;
}

void hxSemiHtmlTextManager::setText(const std::string& text) {
    removeLines();
    if (!m_lineParent) return;

    float top = m_startPosition.y;
    for (const std::string& line : hxLib::Tokenize(text, "|\n", true)) {
        // With rows 30 high, a line of two rows at 200 puts the next one at 140.
        top -= static_cast<float>(addLine(line, top)) * m_lineArea.y;
    }
}

void hxSemiHtmlTextManager::setAlpha(float alpha) {
    for (const auto& line : m_lines) {
        // This reaches the lines present now; those that a later setText() builds do not take it
        // over.
        if (line) line->setOpacity(toColorByte(alpha));
    }
}

void hxSemiHtmlTextManager::removeLines() {
    for (const auto& line : m_lines) {
        if (line) line->removeFromParent();
    }
    m_lines.clear();
}

int hxSemiHtmlTextManager::addLine(const std::string& text, float top) {
    hxSemiHtmlText* line = hxSemiHtmlText::create();
    line->initDefaultSetting(m_font, m_textColor, m_fontSize, m_lineArea, m_outline, kOutlineColor);
    line->setPosition(m_startPosition.x, top);
    line->setSemiHtmlText(text);

    line->setFitsContent(true);
    line->layOut();
    // The width has to be read here, before the fixed size below replaces it.
    const float widthOnOneRow = line->getContentSize().width;

    line->setFitsContent(false);
    line->setContentSize({m_lineArea.x, m_lineArea.y + kLineBoxMargin});
    line->setRowHeight(m_lineArea.y);
    m_lineParent->addChild(line, kLineZ);
    m_lines.emplace_back(line);
    // An empty line has no width and countRows() would give it 0 rows, so the blank line would
    // vanish from the stack.
    if (text.empty()) return 1;

    // Keeping words whole can take a row more than the width suggests, and the next line must not run into it.
    line->layOut();
    return std::max(countRows(widthOnOneRow), line->getRowCount());
}

int hxSemiHtmlTextManager::countRows(float textWidth) const {
    const int lineWidth = truncateTo<int>(m_lineArea.x);
    // The remainder below cannot be taken with a width of 0.
    if (lineWidth < 1) return 1;

    const bool fillsLastRow = truncateTo<int>(textWidth) % lineWidth == 0;
    // At a line width of 200, a text of 450 gives 3 rows. One of 400 also gives 3 at first, and
    // the exact fit takes one off.
    return truncateTo<int>(textWidth / m_lineArea.x + 1.0f) - (fillsLastRow ? 1 : 0);
}
