/*
 * Runs a drawing function once while an observer on GpuDevice copies each batch that passes, then
 * sends the copies again with a few direct GL calls per batch. The constructor does the
 * preparation, joining each batch's transform to the clip-space one and filling one shared index
 * buffer, so that submit() only binds, uploads and draws. Both need a current GL context. submit()
 * leaves the record as it was and can be repeated.
 */
#include "bench/bare_frame.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "platform/render/gpu_device.h"
#include "platform/render/texture.h"

using namespace platform;

BareFrame::BareFrame(Size size, const std::function<void()>& draw)
    : m_textured(retainNew<Shader>(GpuDevice::kTexturedSource)), m_plain(retainNew<Shader>(GpuDevice::kPlainSource)) {
    // Takes 0..width and 0..height to -1..1: with a width of 640, x = 160 becomes 2 / 640 * 160 -
    // 1 = -0.5.
    const Affine worldToClipSpace{2 / size.width, 0, 0, 2 / size.height, -1, -1};
    size_t mostQuads = 0;
    GpuDevice::setObserver([&](auto quads, const Material& material, const Bounds& clip, const Affine& toWorld) {
        m_calls.push_back({{quads.begin(), quads.end()}, material, clip, worldToClipSpace * toWorld});
        mostQuads = std::max(mostQuads, quads.size());
    });
    draw();
    GpuDevice::setObserver(nullptr);

    // Sized for the largest batch, because each call uploads its quads from vertex 0 and so can
    // use the start of the same list.
    std::vector<GLushort> indices(mostQuads * 6);
    for (size_t i = 0; i < indices.size(); ++i)
        indices[i] = static_cast<GLushort>(i / 6 * 4 + kQuadIndices[i % 6]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices.create());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
    m_vertices.create();
}

void BareFrame::submit() {
    // glClear obeys the scissor rectangle, and the last call's would otherwise limit it.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices.name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices.name());
    GpuDevice::describeVertices();

    for (const auto& [quads, material, clip, toClipSpace] : m_calls) {
        (material.shader ? material.shader : material.texture ? m_textured.get() : m_plain.get())->bind(toClipSpace);
        if (material.texture) material.texture->bind();
        // The alpha factors keep the target's alpha as it is; only colour is blended.
        glBlendFuncSeparate(static_cast<GLenum>(material.blend.source), static_cast<GLenum>(material.blend.destination),
                            GL_ZERO, GL_ONE);
        glScissor(std::lround(clip.left), std::lround(clip.bottom), std::lround(clip.right - clip.left),
                  std::lround(clip.top - clip.bottom));
        glBufferData(GL_ARRAY_BUFFER, std::ssize(quads) * sizeof(Quad), quads.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads.size() * kQuadIndices.size()), GL_UNSIGNED_SHORT,
                       nullptr);
    }
}
