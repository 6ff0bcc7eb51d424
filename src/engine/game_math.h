// Small pieces of arithmetic that the game's rules share.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/geometry.h"

/// Whether a day of the month is a prime number.
bool isPrimeDay(int day);

/// An index drawn with a chance proportional to its weight; nothing when no weight is above 0.
std::optional<int> drawByWeight(std::span<const float> weights);
/// The same, with 0 for nothing.
int getRandomTypeInList(const std::vector<float>& weights);

/// The angle in radians from `from` to `to`, clockwise from the x axis; 0 when they coincide.
float getAngleRad(const CVector2<float>& from, const CVector2<float>& to);

/// Whether the segments a-b and c-d cross. If so, `point` is the crossing, cut to whole numbers.
bool lineOverlapPoint(const CVector2<float>& a, const CVector2<float>& b, const CVector2<float>& c,
                      const CVector2<float>& d, CVector2<float>& point);
