/*
 * Plain colour values with byte or floating-point channels, and compile-time conversions between
 * the byte ones.
 */
#pragma once

// Colours. Alpha is straight here; the renderer premultiplies.

#include <cstdint>

namespace platform {

struct Color3B {
    std::uint8_t r = 255, g = 255, b = 255;

    constexpr bool operator==(const Color3B&) const = default;
};

struct Color4B {
    // Starts as transparent black, whereas a Color3B starts white.
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr bool operator==(const Color4B&) const = default;

    constexpr Color3B rgb() const { return {r, g, b}; }
};

/// Channels from 0 to 1.
struct Color4F {
    float r = 0, g = 0, b = 0, a = 0;
};

// Opaque unless told otherwise; rgb() gets the colour back.
constexpr Color4B withAlpha(Color3B color, std::uint8_t alpha = 255) {
    return {color.r, color.g, color.b, alpha};
}

inline constexpr Color3B kWhite{255, 255, 255};
inline constexpr Color3B kBlack{0, 0, 0};

}  // namespace platform
