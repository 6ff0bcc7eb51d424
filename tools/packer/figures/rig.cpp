/*
 * Parses a drawing once, remembers the elements marked as pieces, and prints the document again
 * for each pose asked of it. The constructor saves the resting markup and the anchor before a pose
 * can alter the tree. Posing then rewrites attributes in that one shared document, working from
 * the values remembered at rest.
 */
#include "packer/figures/rig.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>

#include "packer/figures/motion.h"

namespace packer {
namespace {

// The renderer refuses a transform that it cannot invert, so a piece never shrinks to quite nothing.
constexpr double kSmallestScale = 0.01;

std::string textOf(const TiXmlElement& element, const char* attribute) {
    const char* text = element.Attribute(attribute);
    return text ? text : "";
}

// Reading stops at the first word that is no number; a missing attribute gives an empty list.
std::vector<double> numbersOf(const TiXmlElement& element, const char* attribute) {
    std::istringstream words(textOf(element, attribute));
    return {std::istream_iterator<double>(words), {}};
}

std::string print(const TiXmlNode& node) {
    TiXmlPrinter printer;
    printer.SetStreamPrinting();
    node.Accept(&printer);
    return printer.Str();
}

// Read from right to left: the pivot moves to the origin, the piece is scaled and turned there,
// then goes back with the pose's shift added. The space at the end separates this from the piece's
// own transform.
std::string transformOf(const Pose& pose, double pivotX, double pivotY) {
    std::ostringstream text;
    text << "translate(" << pivotX + pose.x << ' ' << pivotY + pose.y << ") rotate(" << pose.turn << ") scale("
         << std::max(pose.wide, kSmallestScale) << ' ' << std::max(pose.tall, kSmallestScale) << ") translate("
         << -pivotX << ' ' << -pivotY << ") ";
    return text.str();
}

}  // namespace

Rig::Rig(const Drawing& drawing) : m_rest(drawing) {
    m_document.Parse(drawing.svg.c_str(), nullptr, TIXML_ENCODING_UTF8);
    TiXmlElement& root = *m_document.RootElement();
    for (const TiXmlElement* child = root.FirstChildElement(); child; child = child->NextSiblingElement()) {
        m_markup += print(*child);
    }
    if (const std::vector<double> viewBox = numbers("viewBox"); viewBox.size() == 4) {
        // The anchor is where the drawing's origin falls within the picture: a viewBox of "-20 -50
        // 40 60" gives 20, 50.
        m_rest.anchor = {static_cast<int>(std::lround(-viewBox[0])), static_cast<int>(std::lround(-viewBox[1]))};
    }
    findPieces(root);
}

std::string Rig::setting(const char* name) const {
    return textOf(*m_document.RootElement(), name);
}

std::vector<double> Rig::numbers(const char* name) const {
    return numbersOf(*m_document.RootElement(), name);
}

// The attributes are built from the stored resting values, not from the last pose, so frames can
// be asked for in any order without adding up.
Drawing Rig::posed(const Motion& motion, int frame) {
    for (const Piece& piece : m_pieces) {
        const Pose pose = motion.poseOf(piece.name, frame);
        // The drawn transform stands last and so applies first, which puts the pivot in the
        // coordinates of the piece's parent.
        piece.element->SetAttribute("transform", transformOf(pose, piece.pivotX, piece.pivotY) + piece.transform);
        piece.element->SetDoubleAttribute("opacity", pose.alpha.value_or(piece.opacity));
    }
    return {m_rest.source, print(m_document), m_rest.size, m_rest.anchor};
}

void Rig::findPieces(TiXmlElement& parent) {
    for (TiXmlElement* child = parent.FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (const char* name = child->Attribute("data-piece")) {
            std::vector<double> pivot = numbersOf(*child, "data-pivot");
            // A missing pivot becomes 0 0, and a lone number gets a y of 0.
            pivot.resize(2);
            Piece piece{child, name, pivot[0], pivot[1], textOf(*child, "transform")};
            child->QueryDoubleAttribute("opacity", &piece.opacity);
            m_pieces.push_back(std::move(piece));
        }
        // The search goes on inside pieces and plain groups alike, so nested pieces get poses of
        // their own.
        findPieces(*child);
    }
}

}  // namespace packer
