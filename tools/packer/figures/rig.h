// A drawing made of pieces that a motion can pose. A piece is a group with data-piece="name"; it turns about its
// data-pivot="x y" and carries the pieces inside it along. The drawing's origin is its anchor: a figure's feet.
#pragma once

#include <tinyxml.h>

#include <string>
#include <vector>

#include "packer/drawing.h"

namespace packer {

struct Motion;

class Rig {
public:
    // The drawing must be well-formed, as all that come from the SvgLibrary are.
    explicit Rig(const Drawing& drawing);
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    // An attribute of the root; empty when there is none.
    std::string setting(const char* name) const;
    std::vector<double> numbers(const char* name) const;

    const Drawing& atRest() const { return m_rest; }
    Drawing posed(const Motion& motion, int frame);
    // What the root holds at rest, for use inside another drawing.
    const std::string& markup() const { return m_markup; }

private:
    struct Piece {
        TiXmlElement* element = nullptr;
        std::string name;
        double pivotX = 0;
        double pivotY = 0;
        std::string transform;
        double opacity = 1;
    };

    void findPieces(TiXmlElement& parent);

    Drawing m_rest;
    TiXmlDocument m_document;
    std::string m_markup;
    std::vector<Piece> m_pieces;
};

}  // namespace packer
