#pragma once

#include <algorithm>
#include <limits>

#include "platform/render/vertex.h"

namespace platform {

/// An upright box kept by its edges, which is the form that culling and overlap tests want. It starts empty.
struct Bounds {
    float left = std::numeric_limits<float>::max();
    float bottom = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float top = std::numeric_limits<float>::lowest();

    static Bounds of(const Rect& rect) { return {rect.x, rect.y, rect.x + rect.width, rect.y + rect.height}; }

    Rect toRect() const { return {left, bottom, std::max(right - left, 0.0f), std::max(top - bottom, 0.0f)}; }

    void include(const Bounds& other) {
        *this = {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
                 std::max(top, other.top)};
    }
    void include(float x, float y) { include({x, y, x, y}); }

    Bounds clippedTo(const Bounds& other) const {
        return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
                std::min(top, other.top)};
    }

    /// Boxes that only touch do not overlap, and an empty one overlaps nothing.
    bool overlaps(const Bounds& other) const {
        const Bounds shared = clippedTo(other);
        return shared.left < shared.right && shared.bottom < shared.top;
    }

    bool operator==(const Bounds&) const = default;
};

}  // namespace platform
