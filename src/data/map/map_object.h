#pragma once

// A tile placed on a map. In an object group x and y are pixels and z is the group's index; for an effect tile of a
// tile layer they are the cell's column and row and the layer's z order.
struct hxMapObject {
    int gid = 0;
    int x = 0;
    int y = 0;
    int z = 0;

    bool operator==(const hxMapObject&) const = default;
};
