// printf-style formatting for formats that come from data, such as the texts of the string sheet.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

// The texts of a 1,024-byte buffer, which is what most of the game's texts are printed into, and of a 10,240-byte
// one, which some windows use for their longer texts.
inline constexpr std::size_t kMaxFormattedTextSize = 1'023;
inline constexpr std::size_t kLongFormattedTextSize = 10'239;

using FormatArgument = std::variant<long long, double, std::string_view>;

template <typename T>
FormatArgument makeFormatArgument(const T& value) {
    if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return static_cast<long long>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<double>(value);
    } else {
        return std::string_view(value);
    }
}

std::string formatTextArguments(std::string_view format, std::span<const FormatArgument> arguments,
                                std::size_t limit = kMaxFormattedTextSize);

// d, i, u, x, X, o and c take an integer of any width, whatever their length modifier says; f, e and g take a float;
// s takes a string of any type. Spare arguments are ignored. A format that asks for anything else is logged and comes
// back as it is. The result is cut between characters to kMaxFormattedTextSize bytes.
template <typename... Args>
std::string formatText(std::string_view format, const Args&... args) {
    const std::array<FormatArgument, sizeof...(Args)> arguments{makeFormatArgument(args)...};
    return formatTextArguments(format, arguments);
}

/// The same for a text that may hold up to `limit` bytes rather than kMaxFormattedTextSize.
template <typename... Args>
std::string formatTextWithin(std::size_t limit, std::string_view format, const Args&... args) {
    const std::array<FormatArgument, sizeof...(Args)> arguments{makeFormatArgument(args)...};
    return formatTextArguments(format, arguments, limit);
}
