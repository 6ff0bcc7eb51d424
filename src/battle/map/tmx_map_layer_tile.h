// One tile layer of a map, drawn from one texture in a single call. The layer never changes, so its mesh is built
// once and stays on the graphics card.
#pragma once

#include <vector>

#include "data/map/map_layer.h"
#include "platform/render/mesh.h"
#include "platform/scene/node.h"

class hxMapData;

namespace platform {
class Texture;
}

class hxTmxMapLayerTile : public platform::Node {
public:
    hxTmxMapLayerTile();
    ~hxTmxMapLayerTile() override;

    // Hands the layer's object tiles to the current battle map. With `alias` the texture is sampled without smoothing.
    void initLayer(const hxMapData& map, int layerIndex, bool alias);
    // Has the mesh rebuilt before the next draw.
    void setNeedUpdateTileQuads(bool /*need*/) { m_quadsDirty = true; }
    int getTileIndexByPos(int column, int row) const { return column + row * m_layer.getWidth(); }
    const platform::Mesh& getMesh() const { return m_mesh; }

    void draw(platform::Renderer& renderer, const platform::Affine& toWorld) override;

private:
    void createObjectTiles(const hxMapData& map, int layerIndex) const;
    int findFirstTile() const;

    void updateTileQuads();
    void updateTileQuads(platform::Quad& quad, const hxTileSetData& tileSet, const platform::Vec2& position) const;
    void updateTileTexture(platform::Quad& quad, const hxTileSetData& tileSet, int gid) const;
    void cullingTiles();
    void updateVertexBuffer(const std::vector<platform::Quad>& quads) { m_mesh.setQuads(quads); }
    void updateIndexBuffer(const std::vector<std::uint16_t>& indices) { m_mesh.setIndices(indices); }
    void onDraw(platform::Renderer& renderer, const platform::Affine& toWorld);
    void drawVertex(platform::Renderer& renderer, const platform::Affine& toWorld, int start, int count);

    hxMapLayer m_layer;
    platform::Size m_cellSize;
    platform::Retained<platform::Texture> m_texture;
    std::vector<int> m_quadOfCell;
    platform::Mesh m_mesh;
    int m_quadCount = 0;
    bool m_quadsDirty = true;
};
