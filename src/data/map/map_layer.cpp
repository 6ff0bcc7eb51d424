/*
 * Rebuilds a layer's row-by-row grid when its size changes. A cell's offset depends on the width,
 * so resize copies cells by coordinate from a snapshot.
 */
#include "data/map/map_layer.h"

#include <algorithm>

void hxMapLayer::init(int width, int height) {
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    m_cells.resize(static_cast<std::size_t>(m_width) * m_height);
    m_inited = true;
}

void hxMapLayer::clear() {
    m_cells.clear();
    m_inited = false;
}

void hxMapLayer::resize(int width, int height, bool fill) {
    // Going from width 3 to 4 moves cell (0, 1) from offset 3 to 4.
    const hxMapLayer old = *this;
    clear();
    init(width, height);
    if (old.m_cells.empty()) return;

    const int rows = std::min(m_height, old.m_height);
    const int columns = fill ? m_width : std::min(m_width, old.m_width);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            m_cells[offsetOf(x, y)] = old.m_cells[old.offsetOf(fill ? 0 : x, y)];
        }
    }
}
