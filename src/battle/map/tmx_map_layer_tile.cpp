#include "battle/map/tmx_map_layer_tile.h"

#include "battle/map/game_map.h"
#include "flow/game.h"
#include "platform/render/renderer.h"
#include "platform/render/texture_cache.h"

using namespace platform;

namespace {

constexpr int kNoQuad = -1;
constexpr int kVerticesPerQuad = std::tuple_size_v<Quad>;
// As many as 16-bit indices can address.
constexpr int kMaxQuads = 0x10000 / kVerticesPerQuad;

// Visits the cells that hold a tile: the columns from the left, each from the top.
template <typename Visitor>
void forEachTile(const hxMapLayer& layer, Visitor visit) {
    for (int column = 0; column < layer.getWidth(); ++column) {
        for (int row = 0; row < layer.getHeight(); ++row) {
            if (layer.getTile(column, row) > 0) visit(column, row, layer.getTileSetData(column, row));
        }
    }
}

}  // namespace

hxTmxMapLayerTile::hxTmxMapLayerTile() = default;
hxTmxMapLayerTile::~hxTmxMapLayerTile() = default;

void hxTmxMapLayerTile::initLayer(const hxMapData& map, int layerIndex, bool alias) {
    m_layer = map.layers[layerIndex];
    m_cellSize = {static_cast<float>(map.tileWidth), static_cast<float>(map.tileHeight)};
    createObjectTiles(map, layerIndex);

    const hxTileSetData& first = map.getTileSetData(findFirstTile());
    const std::string& image = m_layer.overrideImage ? m_layer.imageName : first.imageSource;
    if (!image.empty()) m_texture = TextureCache::instance().load(map.baseDirectory + image);
    if (m_texture && alias) m_texture->setFilter(Texture::Filter::Nearest);
    setContentSize(
        {static_cast<float>(map.width * first.tileWidth), static_cast<float>(map.height * first.tileHeight)});
}

void hxTmxMapLayerTile::createObjectTiles(const hxMapData& map, int layerIndex) const {
    forEachTile(m_layer, [&](int column, int row, const hxTileSetData& tileSet) {
        if (!tileSet.isObject) return;
        hxGame::getInstance()->getCurrentGameMap()->createTileObject(map, layerIndex, tileSet, column, row);
    });
}

int hxTmxMapLayerTile::findFirstTile() const {
    int gid = 0;
    forEachTile(m_layer, [&](int column, int row, const hxTileSetData&) {
        if (gid == 0) gid = m_layer.getTile(column, row);
    });
    return gid;
}

void hxTmxMapLayerTile::updateTileQuads() {
    std::vector<Quad> quads;
    m_quadOfCell.assign(static_cast<std::size_t>(m_layer.getWidth()) * m_layer.getHeight(), kNoQuad);
    forEachTile(m_layer, [&](int column, int row, const hxTileSetData& tileSet) {
        if (tileSet.isObject || std::ssize(quads) == kMaxQuads) return;
        m_quadOfCell[getTileIndexByPos(column, row)] = static_cast<int>(quads.size());
        Quad& quad = quads.emplace_back();
        updateTileQuads(quad, tileSet,
                        {static_cast<float>(column) * m_cellSize.width,
                         static_cast<float>(m_layer.getHeight() - 1 - row) * m_cellSize.height});
        updateTileTexture(quad, tileSet, m_layer.getTile(column, row));
    });
    updateVertexBuffer(quads);
}

void hxTmxMapLayerTile::updateTileQuads(Quad& quad, const hxTileSetData& tileSet, const Vec2& position) const {
    const Rect area{position.x, position.y, static_cast<float>(tileSet.tileWidth),
                    static_cast<float>(tileSet.tileHeight)};
    quad = makeQuad(area, {0, 0, 0, 0}, {255, 255, 255, 255});
}

void hxTmxMapLayerTile::updateTileTexture(Quad& quad, const hxTileSetData& tileSet, int gid) const {
    const int columns = tileSet.tileWidth > 0 ? m_texture->getWidth() / tileSet.tileWidth : 0;
    if (columns == 0) {
        // There is nothing to show for an unknown tile, or for one that its image cannot hold.
        quad.fill(quad.front());
        return;
    }
    const int index = gid - tileSet.firstGid;
    const Rect rect = tileSet.getRect({index % columns, index / columns});

    // Half a texel in from every side, so that the neighbours in the image do not bleed in.
    const Size halfTexels = m_texture->getSize() * 2;
    auto& [bottomLeft, topLeft, bottomRight, topRight] = quad;
    topLeft.u = bottomLeft.u = (2 * rect.x + 1) / halfTexels.width;
    topRight.u = bottomRight.u = topLeft.u + (2 * rect.width - 2) / halfTexels.width;
    topLeft.v = topRight.v = (2 * rect.y + 1) / halfTexels.height;
    bottomLeft.v = bottomRight.v = topLeft.v + (2 * rect.height - 2) / halfTexels.height;
}

// Lists the quads row by row from the top, so that a tall tile covers the row behind it. None is left out: a layer
// is so small that the card clips it faster than a new list could be sent.
void hxTmxMapLayerTile::cullingTiles() {
    std::vector<std::uint16_t> indices;
    m_quadCount = 0;
    for (const int quad : m_quadOfCell) {
        if (quad == kNoQuad) continue;
        for (const std::uint16_t corner : kQuadIndices) {
            indices.push_back(static_cast<std::uint16_t>(quad * kVerticesPerQuad + corner));
        }
        ++m_quadCount;
    }
    updateIndexBuffer(indices);
}

void hxTmxMapLayerTile::draw(Renderer& renderer, const Affine& toWorld) {
    if (m_texture) onDraw(renderer, toWorld);
}

void hxTmxMapLayerTile::onDraw(Renderer& renderer, const Affine& toWorld) {
    if (m_quadsDirty) {
        updateTileQuads();
        cullingTiles();
        m_quadsDirty = false;
    }
    drawVertex(renderer, toWorld, 0, m_quadCount);
}

void hxTmxMapLayerTile::drawVertex(Renderer& renderer, const Affine& toWorld, int start, int count) {
    if (count > 0) renderer.drawMesh(m_mesh, start, count, {.texture = m_texture.get()}, toWorld);
}
