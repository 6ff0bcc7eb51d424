/*
 * Turns batches of quads and stored meshes into OpenGL ES 2 calls. `beginFrame` works out the two
 * transforms that the frame's draws rely on, world to clip space for the shaders and world to
 * window pixels for the scissor box, so it has to run before them. Both `draw` overloads show the
 * call to the observer, set shader, texture, blend and scissor through `applyState`, bind a vertex
 * and an index buffer, and end in the same indexed draw. The observer is shared by all devices,
 * while shaders and buffers belong to one.
 */
#include "platform/render/gpu_device.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/render/batcher.h"
#include "platform/render/mesh.h"

namespace platform {
namespace {

GpuDevice::Observer g_observer;

GLint nearestPixel(float position) {
    return static_cast<GLint>(std::lround(position));
}

const void* bufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

void describeAttribute(VertexAttribute attribute, GLint components, GLenum type, size_t offset) {
    glEnableVertexAttribArray(attribute);
    // The comparison is the normalise flag: colour bytes reach the shader scaled to 0..1, so 255
    // becomes 1.0, while floats pass unchanged.
    glVertexAttribPointer(attribute, components, type, type != GL_FLOAT, sizeof(Vertex), bufferOffset(offset));
}

/// Draws from the two buffers that are bound.
void drawBoundQuads(size_t first, size_t count) {
    GpuDevice::describeVertices();
    // With an index buffer bound, the last argument is a byte offset into it. At six two-byte
    // indices to a quad, `first` = 2 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * kQuadIndices.size()), GL_UNSIGNED_SHORT,
                   bufferOffset(first * sizeof(kQuadIndices)));
}

std::vector<Quad> listedQuads(const Mesh& mesh, int first, int count) {
    std::vector<Quad> quads;
    for (int i = first; i < first + count; ++i) {
        // Only the first of a quad's six indices is read, so all six must belong to one quad.
        // Place 3 reads index 18; if that holds vertex 29, then 29 / 4 gives quad 7.
        quads.push_back(mesh.getQuads()[mesh.getIndices()[i * kQuadIndices.size()] / std::tuple_size_v<Quad>]);
    }
    return quads;
}

}  // namespace

void GpuDevice::setObserver(Observer observer) {
    g_observer = std::move(observer);
}

void GpuDevice::describeVertices() {
    describeAttribute(kPositionAttribute, 2, GL_FLOAT, offsetof(Vertex, x));
    describeAttribute(kColorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    describeAttribute(kTexCoordAttribute, 2, GL_FLOAT, offsetof(Vertex, u));
}

GpuDevice::GpuDevice()
    : m_texturedShader(retainNew<Shader>(kTexturedSource)), m_plainShader(retainNew<Shader>(kPlainSource)) {}

void GpuDevice::beginFrame(const Rect& viewport, Size worldSize) {
    // Scales the world to a span of 2 and moves it to -1..1: in a world 800 wide, x = 600 becomes
    // 1.5 - 1 = 0.5.
    m_worldToClipSpace = {2 / worldSize.width, 0, 0, 2 / worldSize.height, -1, -1};
    m_worldToPixels = {viewport.width / worldSize.width,   0,          0,
                       viewport.height / worldSize.height, viewport.x, viewport.y};

    // Clearing obeys the scissor box, so the box left by the last frame's final draw would leave
    // the rest of the window uncleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glViewport(nearestPixel(viewport.x), nearestPixel(viewport.y), nearestPixel(viewport.width),
               nearestPixel(viewport.height));
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
}

void GpuDevice::draw(std::span<const Quad> quads, const Material& material, const Bounds& clip) {
    // These quads are in world space already, hence the empty transform.
    if (g_observer) g_observer(quads, material, clip, {});
    applyState(material, clip, m_worldToClipSpace);
    if (!m_streamedVertices.exists()) m_streamedVertices.create();
    glBindBuffer(GL_ARRAY_BUFFER, m_streamedVertices.name());
    // Replaces the whole store on each call, so the buffer never needs to be sized ahead.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size_bytes()), quads.data(), GL_STREAM_DRAW);
    bindQuadIndices();
    drawBoundQuads(0, quads.size());
}

void GpuDevice::draw(Mesh& mesh, int firstQuad, int quadCount, const Material& material, const Bounds& clip,
                     const Affine& toWorld) {
    // The copy of the quads is made only when somebody is watching.
    if (g_observer) g_observer(listedQuads(mesh, firstQuad, quadCount), material, clip, toWorld);
    // Mesh vertices stay in the mesh's own space; the product takes them to the world first and to
    // clip space after that.
    applyState(material, clip, m_worldToClipSpace * toWorld);
    mesh.bind();
    drawBoundQuads(firstQuad, quadCount);
}

void GpuDevice::applyState(const Material& material, const Bounds& clip, const Affine& toClipSpace) {
    // The condition itself binds the material's shader. The standard one steps in when there is
    // none or when it cannot be built, and the texture decides which of the two that is.
    if (!material.shader || !material.shader->bind(toClipSpace)) {
        (material.texture ? m_texturedShader : m_plainShader)->bind(toClipSpace);
    }
    if (material.texture) material.texture->bind();

    // The window's own alpha stays opaque whatever the blend, or the desktop would show through.
    glBlendFuncSeparate(static_cast<GLenum>(material.blend.source), static_cast<GLenum>(material.blend.destination),
                        GL_ZERO, GL_ONE);

    // Rounds the edges and not the size, so clips that share an edge share a pixel border: at
    // scale 1, 10.4 to 20.6 covers 10 to 21, and a neighbour from 20.6 starts at 21. An inverted
    // clip gets size 0, since OpenGL rejects negative sizes.
    const Vec2 low = m_worldToPixels.apply(Vec2{clip.left, clip.bottom});
    const Vec2 high = m_worldToPixels.apply(Vec2{clip.right, clip.top});
    glScissor(nearestPixel(low.x), nearestPixel(low.y), std::max(nearestPixel(high.x) - nearestPixel(low.x), 0),
              std::max(nearestPixel(high.y) - nearestPixel(low.y), 0));
}

void GpuDevice::bindQuadIndices() {
    // The index pattern is the same for every streamed batch, so it is uploaded once per context
    // and then only bound.
    if (m_quadIndices.exists()) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_quadIndices.name());
        return;
    }
    std::vector<std::uint16_t> indices;
    for (size_t quad = 0; quad < Batcher::kMaxQuads; ++quad) {
        for (const std::uint16_t corner : kQuadIndices) {
            // Quad 2 has the vertices 8 to 11, so 8 is added to each corner. Indices have 16 bits,
            // which allows no more than 16384 quads, the last one ending at vertex 65535.
            indices.push_back(static_cast<std::uint16_t>(quad * std::tuple_size_v<Quad> + corner));
        }
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_quadIndices.create());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()), indices.data(),
                 GL_STATIC_DRAW);
}

}  // namespace platform
