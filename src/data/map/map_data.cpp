/*
 * Turns a TMX file into the fields of hxMapData: the size first, then tile sets, layers and object
 * groups in the order in which the XML lists them. A tile set becomes one record per gid in
 * `tiles`, and each cell of a layer gets its own copy of the record found there, so a tile set has
 * to come before the layers that use it. Layers and object groups share one running index, which
 * also yields the default z order. Sizes and first gids are checked against limits before cells or
 * tile records are created from them.
 */
#include "data/map/map_data.h"

#include <cstdlib>
#include <optional>
#include <string_view>

#include "engine/file.h"
#include "engine/lib.h"
#include "engine/logger.h"
#include "engine/string_helper.h"
#include "engine/tiny_xml_system.h"

namespace {

constexpr int kAbsent = -1;
constexpr int kFirstLayerZ = 10000;
constexpr int kZPerLayer = 10;
constexpr std::string_view kDraftLayerPrefix = "_TEST";
constexpr std::size_t kImageExtensionLength = 4;

// Far beyond any real map. A garbled size must not overflow or eat all memory.
constexpr long long kMaxTileCount = 1 << 18;
// With kMaxTileCount this bounds a pixel size at 2^18 * 2^12 = 2^30, which still fits an int.
constexpr long long kMaxTileSize = 1 << 12;
// 2^28 plus fewer than 2^18 tiles keeps the gids that addTiles computes inside an int.
constexpr long long kMaxFirstGid = 1 << 28;

int intAttribute(const TiXmlElement* element, const char* name, int fallback = kAbsent) {
    return hxTinyXmlSystem::getIntAttributeValue(element, name, fallback);
}

std::string textAttribute(const TiXmlElement* element, const char* name) {
    std::string text;
    hxTinyXmlSystem::getStringAttributeValue(element, name, text);
    return text;
}

// Compares the magnitude, so kAbsent passes: a map without a width gets -1, and its layers come
// out with no cells.
bool isWithin(long long value, long long limit) {
    return std::llabs(value) <= limit;
}

bool isPlausibleGrid(long long columns, long long rows) {
    // Each side is checked before the product, which therefore stays within 2^36 and cannot
    // overflow a long long. 512 by 512 is exactly the limit; 1024 by 512 is refused.
    return isWithin(columns, kMaxTileCount) && isWithin(rows, kMaxTileCount) && isWithin(columns * rows, kMaxTileCount);
}

bool failLoading(const std::string& name, const char* reason) {
    hxLogger::log(LogLevel::Error, "hxStageCreator::loadMapDataFromFile " + name + " " + reason);
    return false;
}

void logInvalidImageSource(const std::string& path) {
    hxLogger::log(LogLevel::Error, "invalid imageSource = " + path);
}

// What all tiles of a tile set have in common.
hxTileSetData readTileSet(const TiXmlElement* element, const TiXmlElement* image, int defaultFirstGid) {
    hxTileSetData tile;
    tile.firstGid = intAttribute(element, "firstgid", defaultFirstGid);
    tile.name = textAttribute(element, "name");
    tile.tileWidth = intAttribute(element, "tilewidth");
    tile.tileHeight = intAttribute(element, "tileheight");
    // Spacing and margin fall back to 0, because a -1 would shift the rectangles that getRect
    // computes.
    tile.spacing = intAttribute(element, "spacing", 0);
    tile.margin = intAttribute(element, "margin", 0);
    tile.imageSource = textAttribute(image, "source");
    tile.effectId = hxMapData::getEffectIdByImageSource(tile.imageSource, tile.isEffect);
    tile.objectId = hxMapData::getObjectIdByImageSource(tile.imageSource, tile.isObject);
    return tile;
}

}  // namespace

bool hxMapData::loadMapDataFromFile(const std::string& name, const std::string& layerFilter) {
    const std::string path = baseDirectory + name;
    int size = 0;
    const std::optional<std::string> text = hxFile::getResourceFileData(path, size);
    if (!text) return failLoading(name, "fail");
    hxLogger::log(LogLevel::Debug, "data=%p, filesize=%d", static_cast<const void*>(text->data()), size);

    hxTinyXmlSystem xml;
    if (!xml.loadFromData(path, text->data(), static_cast<long>(text->size()))) return failLoading(name, "parse fail");
    const TiXmlElement* map = xml.getFirstChildElement("map");
    if (!map) return false;
    // Has to come before loadContents, since loadCells walks width by height cells.
    if (!loadSize(map)) return failLoading(name, "size fail");

    loadContents(map, layerFilter);
    return true;
}

void hxMapData::resizeWidth(int columns, bool fill) {
    width = columns;
    pixelWidth = columns * tileWidth;
    for (hxMapLayer& layer : layers) {
        layer.resize(columns, height, fill);
    }
    // The groups take on the map's new size, but their objects, like effectObjects, keep their
    // positions.
    for (hxObjectLayer& group : objectLayers) {
        group.tileWidth = columns;
        group.tileHeight = height;
    }
}

const hxTileSetData& hxMapData::getTileSetData(int gid) const {
    // Static, so that the returned reference outlives the call.
    static const hxTileSetData kNoTile;
    const auto found = tiles.find(gid);
    return found == tiles.end() ? kNoTile : found->second;
}

std::string hxMapData::getEffectIdByImageSource(const std::string& path, bool& isEffect) {
    // "../effect/NAME/FILE"
    const std::vector<std::string> pieces = hxLib::Tokenize(path, "/");
    // "../effect/fire/a.png" has the pieces "..", "effect", "fire" and "a.png", which gives
    // "effect_fire".
    isEffect = path.starts_with("../effect/") && pieces.size() == 4;
    return isEffect ? "effect_" + pieces[2] : std::string();
}

// isObject turns false only for a bare name that starts with "tile_", so "tile_grass.png" is plain
// ground and "tree.png" is an object.
std::string hxMapData::getObjectIdByImageSource(const std::string& path, bool& isObject) {
    isObject = true;
    if (path.size() <= kImageExtensionLength) {
        logInvalidImageSource(path);
        return {};
    }

    // A bare "NAME", or "../FOLDER/NAME".
    std::string base = path.substr(0, path.size() - kImageExtensionLength);
    const std::vector<std::string> pieces = hxLib::Tokenize(base, "/");
    if (pieces.size() == 1) {
        isObject = !base.starts_with("tile_");
        return base;
    }
    if (pieces.size() < 3 || pieces[0] != "..") {
        logInvalidImageSource(path);
        return base;
    }
    // "../human/knight.png" gives "human_knight" and "../background/sky.png" gives
    // "background/sky". Pieces after the third are ignored.
    return pieces[1] + (pieces[1] == "background" ? "/" : "_") + pieces[2];
}

bool hxMapData::loadSize(const TiXmlElement* map) {
    width = intAttribute(map, "width");
    height = intAttribute(map, "height");
    tileWidth = intAttribute(map, "tilewidth");
    tileHeight = intAttribute(map, "tileheight");
    if (!isPlausibleGrid(width, height) || !isWithin(tileWidth, kMaxTileSize) || !isWithin(tileHeight, kMaxTileSize)) {
        width = height = tileWidth = tileHeight = 0;
        return false;
    }
    pixelWidth = width * tileWidth;
    pixelHeight = height * tileHeight;
    return true;
}

void hxMapData::loadContents(const TiXmlElement* map, const std::string& layerFilter) {
    // Counts visible layers and object groups together; a hidden layer takes no number. For a
    // layer, a hidden layer, a group and a layer, the last one gets index 2 and by default z order
    // 10020.
    int index = 0;
    for (const TiXmlElement* child = map->FirstChildElement(); child; child = child->NextSiblingElement()) {
        const std::string_view tag = child->Value();
        if (tag == "tileset") {
            loadTileSet(child);
        } else if (tag == "layer" && intAttribute(child, "visible") != 0) {
            // A layer that is filtered out keeps its index, so the others' z orders do not depend on the filter.
            if (layerFilter.empty() || layerFilter == textAttribute(child, "name")) loadLayer(child, index);
            ++index;
        } else if (tag == "objectgroup") {
            loadObjectGroup(child, index++);
        }
    }
}

void hxMapData::loadTileSet(const TiXmlElement* element) {
    if (const std::string source = textAttribute(element, "source"); !source.empty()) {
        // The first gid belongs to the map's reference to the TSX file, so it travels along as the
        // default for a tile set element that has none itself.
        loadTsx(source, intAttribute(element, "firstgid"));
    } else {
        addTiles(element, kAbsent);
    }
}

void hxMapData::loadTsx(const std::string& source, int defaultFirstGid) {
    std::string path;
    hxFile::getResourcePath(baseDirectory + source, path);
    hxTinyXmlSystem xml;
    if (!xml.loadFile(path, true)) return;
    if (const TiXmlElement* element = xml.getFirstChildElement("tileset")) addTiles(element, defaultFirstGid);
}

void hxMapData::addTiles(const TiXmlElement* tileSetElement, int defaultFirstGid) {
    const TiXmlElement* image = tileSetElement->FirstChildElement("image");
    if (!image) return;
    hxTileSetData tile = readTileSet(tileSetElement, image, defaultFirstGid);
    // Rules out a division by zero below, and the -1 of a missing tile size.
    if (tile.tileWidth <= 0 || tile.tileHeight <= 0) return;

    // Whole division drops a partial tile at the edge: 100 pixels at a tile width of 32 make 3
    // columns.
    const int columns = intAttribute(image, "width") / tile.tileWidth;
    const int rows = intAttribute(image, "height") / tile.tileHeight;
    if (!isPlausibleGrid(columns, rows) || !isWithin(tile.firstGid, kMaxFirstGid)) {
        hxLogger::log(LogLevel::Error, "tile set " + tile.name + " is too large");
        return;
    }
    // One record serves as the template: the loops move its column and row, and each pass stores a
    // copy.
    for (tile.column = 0; tile.column < columns; ++tile.column) {
        for (tile.row = 0; tile.row < rows; ++tile.row) {
            // Gids run along the rows. With firstGid 1 and 8 columns, column 3 of row 2 is 1 + 2 *
            // 8 + 3 = 20.
            tile.gid = tile.firstGid + tile.row * columns + tile.column;
            // If two tile sets claim the same gid, the one loaded first keeps it.
            tiles.try_emplace(tile.gid, tile);
        }
    }
}

void hxMapData::loadLayer(const TiXmlElement* element, int index) {
    hxMapLayer layer;
    layer.index = index;
    layer.name = textAttribute(element, "name");
    // Leaves before the cells are read, so a draft adds no effectObjects either. Its index is
    // still used up by loadContents.
    if (layer.name.starts_with(kDraftLayerPrefix)) return;

    const auto named = m_zOrders.find(layer.name);
    layer.zOrder = named != m_zOrders.end() ? named->second.zOrder : kFirstLayerZ + index * kZPerLayer;

    const TiXmlElement* data = element->FirstChildElement("data");
    // A layer in another encoding is still added, but its grid stays empty and isInited() stays
    // false.
    if (textAttribute(data, "encoding") == "csv") loadCells(layer, data->GetText() ? data->GetText() : "");
    layers.push_back(std::move(layer));
}

void hxMapData::loadCells(hxMapLayer& layer, const std::string& csv) {
    const std::vector<std::string> cells = hxLib::Tokenize(csv, ",");
    auto cell = cells.begin();
    // The grid must have its size before setTile writes into it.
    layer.init(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // A gid is 32 unsigned bits, and its flip bits stay in: such a cell finds no tile.
            const int gid = cell == cells.end() ? 0 : static_cast<int>(hxStringHelper::parseLongLong(*cell++));
            const hxTileSetData& tile = getTileSetData(gid);
            layer.setTile(x, y, gid);
            layer.setTileSetData(x, y, tile);
            if (tile.isEffect) effectObjects.push_back({gid, x, y, layer.zOrder});
        }
    }
}

void hxMapData::loadObjectGroup(const TiXmlElement* element, int index) {
    hxObjectLayer group;
    group.index = index;
    group.name = textAttribute(element, "name");
    group.tileWidth = intAttribute(element, "tilewidth");
    group.tileHeight = intAttribute(element, "tileheight");
    for (const TiXmlElement* child = element->FirstChildElement("object"); child; child = child->NextSiblingElement()) {
        loadObject(child, group);
    }
    objectLayers.push_back(std::move(group));
}

void hxMapData::loadObject(const TiXmlElement* element, hxObjectLayer& objectLayer) {
    const int gid = intAttribute(element, "gid");
    // Only tile objects carry a gid; shapes and points are skipped.
    if (gid == kAbsent) return;
    objectLayer.objects.push_back({gid, intAttribute(element, "x"), intAttribute(element, "y"), objectLayer.index});
}
