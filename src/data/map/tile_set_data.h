#pragma once

#include <string>

#include "platform/base/geometry.h"

// One tile of a tile set: where it lies in its image, and what it stands for when it is more than ground.
struct hxTileSetData {
    struct Cell {
        int column = 0;
        int row = 0;
    };

    // The rectangle in the image of the tile at a cell, and of this tile.
    platform::Rect getRect(const Cell& cell) const;
    platform::Rect getRect() const { return getRect({column, row}); }
    void clear() {}

    std::string name;
    std::string imageSource;
    std::string effectId;
    std::string objectId;
    bool isEffect = false;
    bool isObject = false;
    int firstGid = 0;
    int gid = 0;
    int tileWidth = 0;
    int tileHeight = 0;
    int spacing = 0;
    int margin = 0;
    int column = 0;
    int row = 0;
};
