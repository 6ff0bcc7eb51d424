// The arithmetic that aiming and steering share. Angles run clockwise from +x, as the rotation of a sprite does.
#pragma once

#include <cmath>
#include <numbers>

#include "engine/geometry.h"
#include "engine/lib.h"
#include "platform/base/numeric.h"

inline constexpr float kHalfTurn = std::numbers::pi_v<float>;
inline constexpr float kFullTurn = 2.0f * kHalfTurn;

constexpr float toRadians(float degrees) {
    return degrees * kHalfTurn / 180.0f;
}
constexpr float toDegrees(float radians) {
    return radians * 180.0f / kHalfTurn;
}

// Records give angles for a unit that faces right.
constexpr float mirrorForHeading(float degrees, const CVector2<float>& heading) {
    return heading.x < 0 ? 180.0f - degrees : degrees;
}

inline CVector2<float> velocityAt(float radians, float speed) {
    return {speed * std::cos(radians), -speed * std::sin(radians)};
}

// The zero vector stays as it is.
inline CVector2<float> unitVector(const CVector2<float>& vector) {
    const float length = vector.length();
    return length == 0 ? vector : vector / length;
}

// A whole number between the truncated bounds.
inline float drawBetween(float a, float b) {
    return static_cast<float>(hxLib::nextRandom(platform::truncateTo<int>(a), platform::truncateTo<int>(b)));
}

// The same with a random sign, which is drawn first.
inline float drawSigned(float a, float b) {
    const auto sign = static_cast<float>(hxLib::getRandomSign());
    return sign * drawBetween(a, b);
}

// Along one axis: whether something that moves in `direction` has reached the goal or left it behind.
constexpr bool isAtOrBeyond(float position, float goal, float direction) {
    return (direction > 0 && position >= goal) || (direction < 0 && position <= goal);
}
