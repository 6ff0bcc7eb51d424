#pragma once

// Arithmetic that stops at the limits of its type, since an idle game's numbers do grow that far.

#include <concepts>
#include <limits>

namespace platform {

/// Truncates toward zero. A value out of range gives the nearest limit, and NaN gives 0.
template <std::integral Int = long long, std::floating_point Float>
constexpr Int truncateTo(Float value) {
    using Limits = std::numeric_limits<Int>;
    if (__builtin_isnan(value)) return 0;
    if (value >= static_cast<Float>(Limits::max())) return Limits::max();
    if (value <= static_cast<Float>(Limits::min())) return Limits::min();
    return static_cast<Int>(value);
}

constexpr long long saturatingAdd(long long a, long long b) {
    using Limits = std::numeric_limits<long long>;
    long long sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return a < 0 ? Limits::min() : Limits::max();
    return sum;
}

constexpr long long saturatingMultiply(long long a, long long b) {
    using Limits = std::numeric_limits<long long>;
    long long product = 0;
    if (__builtin_mul_overflow(a, b, &product)) return (a < 0) != (b < 0) ? Limits::min() : Limits::max();
    return product;
}

}  // namespace platform
