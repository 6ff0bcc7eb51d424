#pragma once

#include <functional>
#include <span>

#include "platform/render/bounds.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"

namespace platform {

class Mesh;

/// The renderer's hands: sets OpenGL's state and issues the draw calls. It needs a graphics context.
class GpuDevice {
public:
    static constexpr const char* kTexturedSource = R"(
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; }
)";

    static constexpr const char* kPlainSource = R"(
varying vec4 v_color;
void main() { gl_FragColor = v_color; }
)";

    /// Is shown every draw call, for measuring.
    using Observer =
        std::function<void(std::span<const Quad>, const Material&, const Bounds& clip, const Affine& toWorld)>;
    static void setObserver(Observer observer);
    /// Tells OpenGL that the bound buffer holds `Vertex` records.
    static void describeVertices();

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
