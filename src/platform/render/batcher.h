#pragma once

#include <span>
#include <vector>

#include "platform/render/bounds.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"

namespace platform {

/// Gathers quads into batches of one material and clip, each of which is a draw call. Quads join the first batch
/// that suits them provided that nothing given since overlaps them, which leaves the picture as it would have been.
/// So a list of boards, each a panel, an icon and a text, takes three calls rather than three to a board.
class Batcher {
public:
    /// As many as 16-bit indices reach.
    static constexpr size_t kMaxQuads = 16384;

    struct Batch {
        Material material;
        Bounds clip;
        std::vector<Quad> quads;
        Bounds extent;
        std::vector<Bounds> pieces;  ///< A closer cover of the quads than the extent.
        // Whoever drew with these may be gone before the batch goes out.
        Retained<Texture> textureHold;
        Retained<Shader> shaderHold;
    };

    /// Takes at most `kMaxQuads` quads in world space, all of whose visible part lies within `extent`.
    void add(std::span<const Quad> quads, const Bounds& extent, const Material& material, const Bounds& clip);

    /// In drawing order.
    std::span<const Batch> getBatches() const { return std::span(m_batches).first(m_count); }
    void clear();

private:
    Batch* findBatch(size_t quadCount, const Bounds& extent, const Material& material, const Bounds& clip);
    Batch& startBatch(const Material& material, const Bounds& clip);

    std::vector<Batch> m_batches;  ///< Those beyond the count are kept for their memory.
    size_t m_count = 0;
};

}  // namespace platform
