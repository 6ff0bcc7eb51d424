// From the game's float colours to the bytes that nodes are drawn with.
#pragma once

#include <cstdint>

#include "engine/geometry.h"
#include "platform/base/color.h"
#include "platform/base/numeric.h"

/// Truncates, so 0.5 gives 127. A channel outside 0 to 1 wraps around.
constexpr std::uint8_t toColorByte(float channel) {
    return static_cast<std::uint8_t>(platform::truncateTo<int>(channel * 255.0f));
}

constexpr platform::Color3B toColor3B(const hxColorF& color) {
    return {toColorByte(color.r), toColorByte(color.g), toColorByte(color.b)};
}

constexpr platform::Color4B toColor4B(const hxColorF& color) {
    return platform::withAlpha(toColor3B(color), toColorByte(color.a));
}
