#pragma once

#include <string>

#include "platform/base/geometry.h"
#include "platform/base/ref.h"
#include "platform/render/gpu_object.h"

namespace platform {

/// A way of colouring pixels: a GLSL ES fragment shader behind the standard vertex shader, compiled on first use.
/// The source declares what it needs of `varying vec4 v_color`, `varying vec2 v_texCoord` and
/// `uniform sampler2D u_texture`; colours are premultiplied and the float precision is set for it.
class Shader : public Ref {
public:
    /// Reads the fragment source from a file under the search paths; null when there is none.
    static Retained<Shader> fromFile(const std::string& file);

    explicit Shader(std::string fragmentSource);

    /// Draws with this shader from now on. False when it does not compile, which is logged once.
    bool bind(const Affine& toClipSpace);

private:
    bool build();

    std::string m_source;
    bool m_broken = false;
    int m_transformLocation = -1;
    GpuObject m_program{GpuObject::Kind::Program};
};

}  // namespace platform
