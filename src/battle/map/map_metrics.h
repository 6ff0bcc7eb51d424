// The measures that every battle map shares. Map coordinates are points from its lower-left corner, y upwards.
#pragma once

inline constexpr int DEFAULT_TILE_WIDTH = 48;
// The rows of ground under the one on which the units stand.
inline constexpr int BOTTOM_TILE_SIZE = 25;
// The columns between the end of a stage's own width and the human base.
inline constexpr int HUMAN_SPAWN_LEFT_GAP = 5;

// The height of each of those rows. It stays 48 whatever width a tile is given.
inline constexpr int kBottomRowHeight = 48;

// The y of the line on which the battle is fought.
constexpr float getFieldPosInMap() {
    return BOTTOM_TILE_SIZE * kBottomRowHeight + kBottomRowHeight;
}

// As the y of a new unit's position, this stands for the field line.
inline constexpr float kOnFieldLine = -1.0f;

// The x of the human base on a stage that is `mapWidth` tiles wide.
constexpr int getHumanEdgeInMap(int mapWidth) {
    return (mapWidth + HUMAN_SPAWN_LEFT_GAP) * DEFAULT_TILE_WIDTH;
}
