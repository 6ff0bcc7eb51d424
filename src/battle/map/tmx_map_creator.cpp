/*
 * Builds the scene nodes of a tile map in either of two ways. createTmxMap adds one node for each
 * tile layer, which draws its tiles together. createLayer instead walks the cells of a single
 * layer and has createTile make a separate sprite for each, which is what lets tiles move. No
 * state is kept between calls; the nodes are handed to the given parent.
 */
#include "battle/map/tmx_map_creator.h"

#include "battle/map/tmx_map_layer_tile.h"
#include "data/map/map_data.h"
#include "engine/logger.h"
#include "engine/sprites/sprite_manager.h"
#include "platform/actions/actions.h"

using namespace platform;

namespace {

// Three points either way: a full rise and fall covers 12 points in 1.6 seconds.
constexpr Vec2 kWaveSwing{0, 3};
constexpr float kWaveSeconds = 0.8f;

}  // namespace

void hxTmxMapCreator::createTmxMap(Node* parent, const hxMapData& map) {
    hxLogger::log(LogLevel::Debug, "createMap mapLayer ss");
    for (int i = 0; i < std::ssize(map.layers); ++i) {
        auto* layer = create<hxTmxMapLayerTile>();
        // A layer with object tiles looks up the current battle map here, so that map must be set
        // beforehand.
        layer->initLayer(map, i, true);
        layer->setPosition(map.layerOffsetX, map.layerOffsetY);
        parent->addChild(layer, map.layers[i].zOrder);
    }

    hxLogger::log(LogLevel::Debug, "createMap objectLayer");
    for (const hxMapObject& object : map.effectObjects) {
        createEffectObject(map, object, parent);
    }
    hxLogger::log(LogLevel::Debug, "createMap mapLayer ee");
}

void hxTmxMapCreator::createLayer(const hxMapData& map, const hxMapLayer& layer, Node* parent) {
    const bool wave = layer.name == "wave";
    for (int column = 0; column < layer.getWidth(); ++column) {
        for (int row = 0; row < layer.getHeight(); ++row) {
            const int gid = layer.getTile(column, row);
            if (gid <= 0) continue;
            // Rows count from the top but y grows upwards, and the position is the tile's lower
            // edge: in a map 480 high with 48-point tiles, row 0 lies at 432 and row 9 at 0.
            const Vec2 position{static_cast<float>(column * map.tileWidth),
                                static_cast<float>(map.pixelHeight - (row + 1) * map.tileHeight)};
            createTile(map, layer.zOrder, gid, position, parent, wave);
        }
    }
}

void hxTmxMapCreator::createTile(const hxMapData& map, int zOrder, int gid, const CVector2<float>& position,
                                 Node* parent, bool wave) {
    const hxTileSetData& tileSet = map.getTileSetData(gid);
    Sprite* sprite =
        tileSet.isObject ? hxSpriteManager::getInstance()->makeGxsprite(tileSet.objectId) : makeTile(map, tileSet);
    if (!sprite) return;
    sprite->setPosition(position);
    // Objects go one step above the plain tiles of their layer.
    parent->addChild(sprite, tileSet.isObject ? zOrder + 1 : zOrder);
    if (!wave || tileSet.isObject) return;

    // Starting at the crest makes each cycle end where the next begins; from the middle, the first
    // fall would cover half the distance in the same time.
    sprite->setPosition(position + kWaveSwing);
    sprite->runAction(act::repeatForever(act::sequence(
        {act::moveTo(kWaveSeconds, position - kWaveSwing), act::moveTo(kWaveSeconds, position + kWaveSwing)})));
}

Sprite* hxTmxMapCreator::makeTile(const hxMapData& map, const hxTileSetData& tileSet) {
    auto* tile = create<Sprite>(map.baseDirectory + tileSet.imageSource, tileSet.getRect());
    // createLayer works out lower-left corners, so the tile has to be anchored there.
    if (tile) tile->setAnchorPoint(kAnchorBottomLeft);
    return tile;
}
