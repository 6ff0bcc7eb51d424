/*
 * Draws fixed-width text as one textured quad per character. The cell size set in init drives both
 * the content size that setText computes and the grid that draw cuts from the texture, so init
 * stores it before it calls setText.
 */
#include "platform/text/atlas_label.h"

#include "platform/render/renderer.h"
#include "platform/render/texture_cache.h"

namespace platform {

bool AtlasLabel::init(std::string_view text, const std::string& file, int cellWidth, int cellHeight,
                      char firstCharacter) {
    if (cellWidth <= 0 || cellHeight <= 0) return false;
    m_texture = TextureCache::instance().load(file);
    m_cell = {static_cast<float>(cellWidth), static_cast<float>(cellHeight)};
    m_firstCharacter = firstCharacter;
    setText(text);
    return true;
}

void AtlasLabel::setText(std::string_view text) {
    m_text = text;
    setContentSize({m_cell.width * static_cast<float>(m_text.size()), m_cell.height});
}

void AtlasLabel::draw(Renderer& renderer, const Affine& toWorld) {
    if (!m_texture || getOpacity() == 0) return;
    // Only whole cells count; a narrower strip at the right or bottom edge is ignored. init
    // refuses sizes below 1, so neither division is by zero.
    const int columns = m_texture->getWidth() / static_cast<int>(m_cell.width);
    const int rows = m_texture->getHeight() / static_cast<int>(m_cell.height);
    const Color4B color = premultiply(getColor(), getOpacity());

    Rect area{0, 0, m_cell.width, m_cell.height};
    for (const char character : m_text) {
        // With '0' as first character and 4 columns, '6' gives index 6, hence column 2 of row 1.
        const int index = character - m_firstCharacter;
        if (index >= 0 && index < columns * rows) {
            const int column = index % columns;
            const int row = index / columns;
            const Rect cell{static_cast<float>(column) * m_cell.width, static_cast<float>(row) * m_cell.height,
                            m_cell.width, m_cell.height};
            renderer.drawQuad(makeQuad(area, TexCoords::of(cell, m_texture->getSize()), color), {m_texture.get()},
                              toWorld);
        }
        area.x += m_cell.width;
    }
}

}  // namespace platform
