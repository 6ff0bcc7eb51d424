/*
 * Computes the overlap of two rectangles, the bounds of a mapped rectangle and the inverse of an
 * affine transform.
 */
#include "platform/base/geometry.h"

#include <algorithm>
#include <limits>

namespace platform {

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    // Rectangles that lie apart give a negative difference, held at 0: spans 0 to 2 and 5 to 6
    // give left 5 and width 0, not -3.
    return {left, bottom, std::max(0.0f, std::min(maxX(), other.maxX()) - left),
            std::max(0.0f, std::min(maxY(), other.maxY()) - bottom)};
}

Rect Affine::apply(const Rect& rect) const {
    const Vec2 corner = apply(rect.origin());
    const Vec2 across{a * rect.width, b * rect.width};
    const Vec2 up{c * rect.height, d * rect.height};
    // A negative component shifts the least corner: with a = -1, c = 0 and width 10, x drops by 10
    // and the width stays 10.
    return {corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
            corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Affine Affine::inverse() const {
    const float determinant = a * d - b * c;
    if (determinant == 0) {
        constexpr float kNowhere = std::numeric_limits<float>::lowest();
        return {0, 0, 0, 0, kNowhere, kNowhere};
    }
    // The last two entries carry the translation back through the inverted matrix: a = d = 2, b =
    // c = 0 and tx = 6 give -12 / 4 = -3.
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

}  // namespace platform
