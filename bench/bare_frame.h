// The draw calls of one frame, recorded, and sent again by the plainest OpenGL loop: the least that the picture can
// cost.
#pragma once

#include <functional>
#include <vector>

#include "platform/render/bounds.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"
#include "platform/render/vertex.h"

class BareFrame {
public:
    // The textures that `draw` uses must outlive the record. A world unit is a pixel.
    BareFrame(platform::Size size, const std::function<void()>& draw);

    void submit();

private:
    struct Call {
        std::vector<platform::Quad> quads;
        platform::Material material;
        platform::Bounds clip;
        platform::Affine toClipSpace;
    };

    std::vector<Call> m_calls;
    platform::Retained<platform::Shader> m_textured;
    platform::Retained<platform::Shader> m_plain;
    platform::GpuObject m_vertices{platform::GpuObject::Kind::Buffer};
    platform::GpuObject m_indices{platform::GpuObject::Kind::Buffer};
};
