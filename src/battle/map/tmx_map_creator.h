// Turns a tile map record into scene nodes.
#pragma once

#include "engine/geometry.h"

class hxMapData;
class hxMapLayer;
struct hxMapObject;
struct hxTileSetData;

namespace platform {
class Node;
class Sprite;
}  // namespace platform

class hxTmxMapCreator {
public:
    // One node to a tile layer. Object tiles go to the current battle map.
    static void createTmxMap(platform::Node* parent, const hxMapData& map);
    // The objects of a map's object groups have no look of their own.
    static void createEffectObject(const hxMapData& /*map*/, const hxMapObject& /*object*/,
                                   platform::Node* /*parent*/) {}

    // One sprite to a tile: dearer to draw, but the tiles of a layer named "wave" can rise and fall.
    static void createLayer(const hxMapData& map, const hxMapLayer& layer, platform::Node* parent);
    static void createTile(const hxMapData& map, int zOrder, int gid, const CVector2<float>& position,
                           platform::Node* parent, bool wave);
    // Null when the tile set's image is missing.
    static platform::Sprite* makeTile(const hxMapData& map, const hxTileSetData& tileSet);
};
