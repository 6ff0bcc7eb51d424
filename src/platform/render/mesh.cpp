/*
 * Keeps quads and indices in main memory and copies them to OpenGL buffers when `bind` finds them
 * changed. The setters only store and mark, so several changes between two binds cost one upload.
 */
#include "platform/render/mesh.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace platform {
namespace {

void bindBuffer(GLenum target, GpuObject& buffer, std::span<const std::byte> bytes, bool& changed) {
    // A new buffer is empty, so it is filled even if the data did not change, as after a change of
    // context.
    if (!buffer.exists()) {
        buffer.create();
        changed = true;
    }
    glBindBuffer(target, buffer.name());
    if (changed) glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_STATIC_DRAW);
    changed = false;
}

}  // namespace

void Mesh::setQuads(std::span<const Quad> quads) {
    m_quads.assign(quads.begin(), quads.end());
    m_quadsChanged = true;
}

void Mesh::setIndices(std::span<const std::uint16_t> indices) {
    // An equal list leaves the mark alone and saves an upload.
    if (std::ranges::equal(indices, m_indices)) return;
    m_indices.assign(indices.begin(), indices.end());
    m_indicesChanged = true;
}

void Mesh::bind() {
    bindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer, std::as_bytes(std::span(m_quads)), m_quadsChanged);
    bindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer, std::as_bytes(std::span(m_indices)), m_indicesChanged);
}

}  // namespace platform
