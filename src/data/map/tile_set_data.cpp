/*
 * Computes a tile's source rectangle: with margin 1, spacing 2 and width 32, column 3 starts at 1
 * + 3 * 34 = 103.
 */
#include "data/map/tile_set_data.h"

platform::Rect hxTileSetData::getRect(const Cell& cell) const {
    const auto edge = [this](int position, int tileSize) {
        return static_cast<float>(margin + position * (static_cast<long long>(tileSize) + spacing));
    };
    return {edge(cell.column, tileWidth), edge(cell.row, tileHeight), static_cast<float>(tileWidth),
            static_cast<float>(tileHeight)};
}
