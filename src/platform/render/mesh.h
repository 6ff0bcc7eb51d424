#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/gpu_object.h"
#include "platform/render/vertex.h"

namespace platform {

/// Quads that stay on the graphics card, in a vertex and an index buffer of their own, for large things that seldom
/// change. Setting it needs no graphics context; `Renderer::drawMesh` uploads what changed.
class Mesh {
public:
    void setQuads(std::span<const Quad> quads);
    /// Three to a triangle; quad q has the vertices 4q to 4q + 3.
    void setIndices(std::span<const std::uint16_t> indices);

    const std::vector<Quad>& getQuads() const { return m_quads; }
    const std::vector<std::uint16_t>& getIndices() const { return m_indices; }

    /// Makes both buffers current.
    void bind();

private:
    std::vector<Quad> m_quads;
    std::vector<std::uint16_t> m_indices;
    bool m_quadsChanged = true;
    bool m_indicesChanged = true;
    GpuObject m_vertexBuffer{GpuObject::Kind::Buffer};
    GpuObject m_indexBuffer{GpuObject::Kind::Buffer};
};

}  // namespace platform
