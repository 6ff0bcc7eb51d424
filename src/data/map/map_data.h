#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/map/map_layer.h"
#include "data/map/map_object.h"
#include "data/map/tile_set_data.h"

class TiXmlElement;

struct hxLayerZOrderData {
    int zOrder = 0;
};

// One object group of a map.
struct hxObjectLayer {
    int index = 0;
    std::string name;
    int tileWidth = -1;
    int tileHeight = -1;
    std::vector<hxMapObject> objects;
};

// A TMX tile map as a plain value. It reads CSV tile layers, tile sets of one image each (inline or in a TSX file)
// and groups of tile objects.
class hxMapData {
public:
    using ZOrderMap = std::map<std::string, hxLayerZOrderData>;

    // Z orders by layer name; set them before loading.
    void setLayerZOrderMap(const ZOrderMap& zOrders) { m_zOrders = zOrders; }
    // Loads baseDirectory + name, once, into a fresh record. A filter keeps only the tile layer of that name.
    bool loadMapDataFromFile(const std::string& name, const std::string& layerFilter = {});
    // Widens or cuts the map and all of its layers to `columns`; see hxMapLayer::resize for `fill`.
    void resizeWidth(int columns, bool fill);

    // An id without a tile gives an empty record.
    const hxTileSetData& getTileSetData(int gid) const;

    // What a tile set's image path says about its tiles.
    static std::string getObjectIdByImageSource(const std::string& path, bool& isObject);
    static std::string getEffectIdByImageSource(const std::string& path, bool& isEffect);

    // The stage's look; the battle map fills these in.
    std::string background;
    std::string backcolor;
    std::string tileSet;

    std::string baseDirectory = "tile/";
    int width = 0;  // In tiles.
    int height = 0;
    int tileWidth = 0;
    int tileHeight = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    float layerOffsetX = 0;
    float layerOffsetY = 0;

    std::map<int, hxTileSetData> tiles;  // By gid.
    std::vector<hxMapLayer> layers;
    std::vector<hxObjectLayer> objectLayers;
    std::vector<hxMapObject> effectObjects;  // The cells whose tile is an effect image.

private:
    bool loadSize(const TiXmlElement* map);
    void loadContents(const TiXmlElement* map, const std::string& layerFilter);
    void loadTileSet(const TiXmlElement* element);
    void loadTsx(const std::string& source, int defaultFirstGid);
    void addTiles(const TiXmlElement* tileSetElement, int defaultFirstGid);
    void loadLayer(const TiXmlElement* element, int index);
    void loadCells(hxMapLayer& layer, const std::string& csv);
    void loadObjectGroup(const TiXmlElement* element, int index);
    static void loadObject(const TiXmlElement* element, hxObjectLayer& objectLayer);

    ZOrderMap m_zOrders;
};
