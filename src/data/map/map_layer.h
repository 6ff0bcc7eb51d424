#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "data/map/tile_set_data.h"

// One tile layer of a map: a grid of tile ids with their tile records. Row 0 is the top row, and callers keep their
// cells inside the grid.
class hxMapLayer {
public:
    // Sizes the grid; a negative size counts as 0.
    void init(int width, int height);
    void clear();
    // With `fill`, every cell takes the first cell of its row; without, the cells stay where they are.
    void resize(int width, int height, bool fill);

    bool isInited() const { return m_inited; }
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }

    int getTile(int x, int y) const { return m_cells[offsetOf(x, y)].gid; }
    void setTile(int x, int y, int gid) { m_cells[offsetOf(x, y)].gid = gid; }
    const hxTileSetData& getTileSetData(int x, int y) const { return m_cells[offsetOf(x, y)].tileSet; }
    void setTileSetData(int x, int y, const hxTileSetData& data) { m_cells[offsetOf(x, y)].tileSet = data; }

    int index = 0;  // Among the map's layers and object groups.
    std::string name;
    int zOrder = -1;
    // Draw from imageName, whatever image the tile set names: this is how a stage skins its map.
    bool overrideImage = false;
    std::string imageName;

private:
    struct Cell {
        int gid = 0;
        hxTileSetData tileSet;
    };

    std::size_t offsetOf(int x, int y) const { return static_cast<std::size_t>(y) * m_width + x; }

    int m_width = 0;
    int m_height = 0;
    bool m_inited = false;
    std::vector<Cell> m_cells;
};
