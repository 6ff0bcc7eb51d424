#pragma once

#include <string>
#include <vector>

#include "platform/scene/node.h"
#include "platform/text/glyph_run.h"

namespace platform {

struct TextLine;

/// A paragraph made of differently styled texts and of nodes, such as spacers, that flow with them. It either takes
/// the size of all its elements on one row, or keeps its content size and wraps at that width, downward from the top
/// of the content box. It is anchored at its centre, and its opacity fades its texts.
class RichText : public Node {
public:
    struct Text {
        std::string text;
        std::string font;  ///< As for `Label`.
        float fontSize = 0;
        Color4B color = {255, 255, 255, 255};
        TextOutline outline = {};
    };

    bool init();

    void addText(Text text);
    /// The node becomes a child, and takes the room of its content size.
    void addNode(Node* node);

    size_t getElementCount() const { return m_elements.size(); }
    /// Null for a node.
    const Text* getTextElement(size_t index) const;

    /// On, as at first, the content size follows the elements on one row. Off, they wrap at the content width.
    void setFitsContent(bool fits);
    /// Lays the elements out now rather than when next drawn, which brings a fitted content size up to date.
    void layOut();
    /// As of the last layout.
    int getRowCount() const { return m_rowCount; }

    /// The distance between wrapped rows. At 0, as at first, each row is as high as its highest element.
    void setRowHeight(float height);

    void visit(Renderer& renderer, const Affine& parentToWorld) override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    struct Element {
        Text text;
        Font* font = nullptr;  ///< Null for a node.
        Weak<Node> node;
        GlyphRun run;
    };
    struct Flow;
    struct RowMetrics;

    Flow gatherFlow() const;
    RowMetrics measureRow(const Flow& flow, const TextLine& line) const;
    void placeRow(const Flow& flow, const TextLine& line, float baseline, float bottom);

    std::vector<Element> m_elements;
    bool m_fitsContent = true;
    float m_rowHeight = 0;
    int m_rowCount = 0;
    bool m_laidOut = false;
    Size m_laidOutSize;
};

}  // namespace platform
