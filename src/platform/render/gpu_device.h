#pragma once

#include <span>

#include "platform/render/bounds.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"

namespace platform {

class Mesh;

/// The renderer's hands: sets OpenGL's state and issues the draw calls. It needs a graphics context.
class GpuDevice {
public:
    GpuDevice();

    /// Clears the window to black and maps the world onto the viewport.
    void beginFrame(const Rect& viewport, Size worldSize);
    /// The quads and the clips are in world space.
    void draw(std::span<const Quad> quads, const Material& material, const Bounds& clip);
    void draw(Mesh& mesh, int firstQuad, int quadCount, const Material& material, const Bounds& clip,
              const Affine& toWorld);

private:
    void applyState(const Material& material, const Bounds& clip, const Affine& toClipSpace);
    void bindQuadIndices();

    Retained<Shader> m_texturedShader;
    Retained<Shader> m_plainShader;
    GpuObject m_streamedVertices{GpuObject::Kind::Buffer};
    GpuObject m_quadIndices{GpuObject::Kind::Buffer};
    Affine m_worldToClipSpace;
    Affine m_worldToPixels;
};

}  // namespace platform
