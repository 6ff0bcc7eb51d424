// Two's complement arithmetic for numbers that come from a file, where signed overflow must not be undefined.
#pragma once

#include <concepts>
#include <type_traits>

template <std::signed_integral T>
constexpr T wrappingAdd(T a, T b) {
    return static_cast<T>(static_cast<std::make_unsigned_t<T>>(a) + static_cast<std::make_unsigned_t<T>>(b));
}

template <std::signed_integral T>
constexpr T wrappingSubtract(T a, T b) {
    return static_cast<T>(static_cast<std::make_unsigned_t<T>>(a) - static_cast<std::make_unsigned_t<T>>(b));
}

template <std::signed_integral T>
constexpr T wrappingMultiply(T a, T b) {
    return static_cast<T>(static_cast<std::make_unsigned_t<T>>(a) * static_cast<std::make_unsigned_t<T>>(b));
}
