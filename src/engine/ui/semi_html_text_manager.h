// Shows a marked-up text of several lines, stacked downward. The lines become children of the manager's parent,
// not of the manager, and leave with it.
#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"
#include "platform/scene/node.h"

class hxSemiHtmlText;

class hxSemiHtmlTextManager : public platform::Node {
public:
    ~hxSemiHtmlTextManager() override;

    /// Adds the manager to `parent`. `lineArea` is the width to wrap at and the height of one row;
    /// `startPosition` is the top-left corner of the first line.
    void initManager(platform::Node* parent, const std::string& font, const hxColorF& color, int size,
                     const CVector2<float>& lineArea, const CVector2<float>& startPosition, bool outline);
    /// Replaces the text. Lines end at '|' or a newline.
    void setText(const std::string& text);
    void setAlpha(float alpha);

private:
    void removeLines();
    /// Returns the number of rows that the line takes.
    int addLine(const std::string& text, float top);
    int countRows(float textWidth) const;

    platform::Weak<platform::Node> m_lineParent;
    std::vector<platform::Weak<hxSemiHtmlText>> m_lines;
    std::string m_font;
    hxColorF m_textColor;
    int m_fontSize = 0;
    CVector2<float> m_lineArea;
    CVector2<float> m_startPosition;
    bool m_outline = true;
};
