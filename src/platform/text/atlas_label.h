#pragma once

#include <string>
#include <string_view>

#include "platform/render/texture.h"
#include "platform/scene/node.h"

namespace platform {

/// A row of characters cut from a picture of equal cells, which hold consecutive character codes row by row. It is
/// anchored at its lower-left corner. A character that the picture lacks leaves a gap.
class AtlasLabel : public Node {
public:
    /// A missing picture gives a label that has its size and draws nothing.
    bool init(std::string_view text, const std::string& file, int cellWidth, int cellHeight, char firstCharacter);

    void setText(std::string_view text);
    const std::string& getText() const { return m_text; }

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    std::string m_text;
    Retained<Texture> m_texture;
    Size m_cell;
    char m_firstCharacter = 0;
};

}  // namespace platform
