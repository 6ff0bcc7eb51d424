// The value types of the game's signatures: vectors, rectangles, segments and colours.
#pragma once

#include <concepts>

#include "platform/base/geometry.h"

// The platform's own vector, so that positions pass between the game and its nodes without conversion.
template <std::same_as<float> T>
using CVector2 = platform::Vec2;

template <typename T>
struct CVector3 {
    T x{};
    T y{};
    T z{};

    bool operator==(const CVector3&) const = default;
};

// Two corners, (x1, y1) being the lower left one.
template <typename T>
struct hxRect {
    T x1{};
    T y1{};
    T x2{};
    T y2{};

    // Rectangles that only touch do not overlap.
    constexpr bool overlaps(const hxRect& other) const {
        return y2 > other.y1 && y1 < other.y2 && x2 > other.x1 && x1 < other.x2;
    }

    bool operator==(const hxRect&) const = default;
};

struct hxLine2D {
    CVector2<float> start{};
    CVector2<float> end{};
};

// Components run from 0 to 1.
struct hxColorF {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    bool operator==(const hxColorF&) const = default;
};
