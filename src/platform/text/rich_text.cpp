/*
 * Flows texts and child nodes together as one sequence of cells, broken into rows and placed from
 * the top of the content box downward. Adding an element or changing a setting only clears
 * m_laidOut; visit then calls layOut before the node is drawn. layOut gathers the cells, breaks
 * them into lines, fits the content size if asked to, and only then places each row. Texts end up
 * as glyphs in their element's run, whereas nodes are just moved and draw themselves as children.
 */
#include "platform/text/rich_text.h"

#include <algorithm>

#include "platform/text/font.h"
#include "platform/text/text_layout.h"

namespace platform {

/// All elements as one sequence, so that a word stays whole across a change of colour.
struct RichText::Flow {
    std::vector<TextCell> cells;
    // Runs parallel to `cells`: entry i is the index in m_elements of the element that cell i came
    // from.
    std::vector<size_t> elementOfCell;
};

struct RichText::RowMetrics {
    float ascent = 0;
    float height = 0;
};

bool RichText::init() {
    setAnchorPoint(kAnchorCentre);
    return true;
}

void RichText::addText(Text text) {
    // The font is looked up before the text is moved into the element, as the move may empty the
    // name.
    Font& font = Font::get(text.font);
    m_elements.push_back({std::move(text), &font, {}, {}});
    m_laidOut = false;
}

void RichText::addNode(Node* node) {
    addChild(node);
    // placeRow positions a node by its lower left corner.
    node->setAnchorPoint(kAnchorBottomLeft);
    m_elements.push_back({{}, nullptr, node, {}});
    m_laidOut = false;
}

const RichText::Text* RichText::getTextElement(size_t index) const {
    return index < m_elements.size() && m_elements[index].font ? &m_elements[index].text : nullptr;
}

void RichText::setFitsContent(bool fits) {
    m_fitsContent = fits;
    m_laidOut = false;
}

void RichText::setRowHeight(float height) {
    m_rowHeight = height;
    m_laidOut = false;
}

void RichText::layOut() {
    const Flow flow = gatherFlow();
    // A width of 0 turns wrapping off, but line breaks inside the texts still start new rows.
    const std::vector<TextLine> lines = breakLines(flow.cells, m_fitsContent ? 0 : getContentSize().width);
    if (m_fitsContent) {
        Size size;
        for (const TextLine& line : lines) {
            size.width = std::max(size.width, line.width);
            size.height += measureRow(flow, line).height;
        }
        setContentSize(size);
    }

    // The rows below append to the runs, so without this reset a second layout would add its
    // glyphs to the old ones.
    for (Element& element : m_elements) {
        if (element.font) element.run.reset(*element.font, element.text.fontSize);
    }
    float top = getContentSize().height;
    for (const TextLine& line : lines) {
        const RowMetrics row = measureRow(flow, line);
        // Text hangs from the top of the row and nodes stand on its bottom. With the top at 100,
        // an ascent of 20 and a node 40 high, the baseline is at 80 and the node at 60, where the
        // next row begins.
        placeRow(flow, line, top - row.ascent, top - row.height);
        top -= row.height;
    }
    m_rowCount = static_cast<int>(lines.size());
    m_laidOutSize = getContentSize();
    m_laidOut = true;
}

void RichText::visit(Renderer& renderer, const Affine& parentToWorld) {
    // Before the node is placed, since its size decides where its anchor is.
    if (!m_laidOut || m_laidOutSize != getContentSize()) layOut();
    Node::visit(renderer, parentToWorld);
}

void RichText::draw(Renderer& renderer, const Affine& toWorld) {
    for (Element& element : m_elements) {
        element.run.draw(renderer, toWorld, {element.text.color, element.text.outline, {}, getOpacity()});
    }
}

RichText::Flow RichText::gatherFlow() const {
    Flow flow;
    for (size_t i = 0; i < m_elements.size(); ++i) {
        const Element& element = m_elements[i];
        if (element.font) {
            appendCells(flow.cells, element.text.text, *element.font, element.text.fontSize);
        } else if (const Node* node = element.node.get()) {
            // An element whose node is null adds no cell, which lets measureRow and placeRow use
            // the node of a cell unchecked.
            flow.cells.push_back({TextCell::kObject, node->getContentSize().width});
        }
        // Gives the cells just added this element's index. The text "ab" followed by a node yields
        // 0, 0, 1.
        flow.elementOfCell.resize(flow.cells.size(), i);
    }
    return flow;
}

RichText::RowMetrics RichText::measureRow(const Flow& flow, const TextLine& line) const {
    RowMetrics row;
    // An empty row is as high as the line break that ends it.
    const size_t end = std::min(std::max(line.end, line.begin + 1), flow.cells.size());
    // After a final line break the last row begins past the last cell. Nothing is measured then,
    // and its height is 0 unless a row height is set.
    for (size_t i = line.begin; i < end; ++i) {
        const Element& element = m_elements[flow.elementOfCell[i]];
        if (element.font) {
            row.ascent = std::max(row.ascent, element.font->getAscent() * element.text.fontSize);
            row.height = std::max(row.height, element.font->getLineHeight() * element.text.fontSize);
        } else {
            row.height = std::max(row.height, element.node->getContentSize().height);
        }
    }
    // A set row height replaces the measured one but leaves the ascent, so the baseline stays as
    // far below the top of the row.
    if (m_rowHeight > 0) row.height = m_rowHeight;
    return row;
}

void RichText::placeRow(const Flow& flow, const TextLine& line, float baseline, float bottom) {
    float x = 0;
    for (size_t i = line.begin; i < line.end; ++i) {
        Element& element = m_elements[flow.elementOfCell[i]];
        if (element.font) {
            element.run.add(flow.cells[i].character, {x, baseline});
        } else {
            element.node->setPosition(Vec2{x, bottom});
        }
        x += flow.cells[i].advance;
    }
}

}  // namespace platform
