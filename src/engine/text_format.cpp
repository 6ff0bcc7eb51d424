/*
 * Expands printf-style formats whose text is known only at run time, checking them against typed
 * arguments. expand walks the format, takeConversion splits off one conversion at a time, and
 * convert lets it through to snprintf only if its type suits the next argument. A mismatch travels
 * back as an empty optional, upon which formatTextArguments logs the format and returns it
 * unexpanded. Either way the result is cut to the limit last.
 */
#include "engine/text_format.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "engine/logger.h"

namespace {

// Keeps a hostile width or precision from costing time.
constexpr std::size_t kMaxFieldDigits = 3;

// The options are a view into the format being read, so a Conversion must not outlive that text.
struct Conversion {
    // The flags, the width and the precision.
    std::string_view options;
    // Stays zero when the format ends early, as in "%5"; convert accepts no such type.
    char type = '\0';
};

// Removes and returns the leading characters that belong to the set, at most the given number. The
// result is empty when the first one does not belong.
std::string_view takeRun(std::string_view& text, std::string_view characters,
                         std::size_t most = std::string_view::npos) {
    const std::string_view run = text.substr(0, std::min(text.find_first_not_of(characters), most));
    text.remove_prefix(run.size());
    return run;
}

// Takes what follows a '%' off the front of the format.
Conversion takeConversion(std::string_view& format) {
    constexpr std::string_view kDigits = "0123456789";
    const auto start = format.begin();
    // The order follows printf: flags, width, precision, length modifier, type. "-8.3lld" yields
    // the options "-8.3" and the type 'd'. In "1234d" the width stops after "123", so '4' becomes
    // the type and convert refuses it.
    takeRun(format, "-+ #0");
    takeRun(format, kDigits, kMaxFieldDigits);
    if (!takeRun(format, ".", 1).empty()) takeRun(format, kDigits, kMaxFieldDigits);

    // Cut here, before the length modifier is taken, because print puts in the one that fits the
    // widened argument.
    Conversion conversion{.options = {start, format.begin()}};
    takeRun(format, "hlLjzt", 2);
    if (!format.empty()) {
        conversion.type = format.front();
        format.remove_prefix(1);
    }
    return conversion;
}

// Rebuilds a format for this single value and prints it. The type of the value must match the
// modifier and the conversion, which convert sees to.
template <typename T>
std::string print(const Conversion& conversion, std::string_view lengthModifier, T value, std::size_t limit) {
    std::string format(1, '%');
    format.append(conversion.options).append(lengthModifier).push_back(conversion.type);
    // One byte more than a result may hold, so that the final cut can see where a character ends. The usual sizes
    // fit on the stack.
    std::array<char, kMaxFormattedTextSize + 2> small;
    std::string large(limit > kMaxFormattedTextSize ? limit + 2 : 0, '\0');
    char* const text = large.empty() ? small.data() : large.data();
    const std::size_t size = limit + 2;
    // A result too long for the buffer still returns a positive length and leaves its terminated
    // beginning in place, which is used.
    return std::snprintf(text, size, format.c_str(), value) > 0 ? text : "";
}

// The kind of the argument decides which conversions are allowed, so a "%s" never meets a number.
// Types in none of the lists, such as 'n', 'p' or the '*' of a variable width, are refused.
std::optional<std::string> convert(const Conversion& conversion, const FormatArgument& argument, std::size_t limit) {
    const auto isOneOf = [&](std::string_view types) { return types.find(conversion.type) != std::string_view::npos; };
    if (const auto* integer = std::get_if<long long>(&argument)) {
        if (isOneOf("diuxXo")) return print(conversion, "ll", *integer, limit);
        if (isOneOf("c")) return print(conversion, "", static_cast<int>(*integer), limit);
    } else if (const auto* real = std::get_if<double>(&argument)) {
        if (isOneOf("fFeEgG")) return print(conversion, "", *real, limit);
    } else if (isOneOf("s")) {
        // A string_view need not end in a zero byte, which snprintf relies on, so it is copied
        // first.
        return print(conversion, "", std::string(std::get<std::string_view>(argument)).c_str(), limit);
    }
    return std::nullopt;
}

std::optional<std::string> expand(std::string_view format, std::span<const FormatArgument> arguments,
                                  std::size_t limit) {
    std::string text;
    for (std::size_t mark = format.find('%'); mark != std::string_view::npos; mark = format.find('%')) {
        text += format.substr(0, mark);
        format.remove_prefix(mark + 1);
        // "%%" is settled before the arguments are looked at and uses none up: "%d%%" with 50
        // gives "50%".
        if (!takeRun(format, "%", 1).empty()) {
            text += '%';
            continue;
        }
        if (arguments.empty()) return std::nullopt;
        const std::optional<std::string> value = convert(takeConversion(format), arguments.front(), limit);
        if (!value) return std::nullopt;
        text += *value;
        arguments = arguments.subspan(1);
    }
    text += format;
    return text;
}

void cutBetweenCharacters(std::string& text, std::size_t size) {
    if (text.size() <= size) return;
    const auto continuesCharacter = [](char byte) { return (byte & 0xc0) == 0x80; };
    // Looks at the first byte to be dropped. While it continues a UTF-8 character, the cut moves
    // back to where that character starts: three ASCII letters and a two-byte character cut to 4
    // bytes leave the three letters.
    while (size > 0 && continuesCharacter(text[size])) {
        --size;
    }
    text.resize(size);
}

}  // namespace

std::string formatTextArguments(std::string_view format, std::span<const FormatArgument> arguments, std::size_t limit) {
    std::optional<std::string> text = expand(format, arguments, limit);
    if (!text) {
        text = format;
        // The format is logged as an argument of "%s", so its own percent signs are not
        // interpreted again.
        hxLogger::log(LogLevel::Error, "format does not fit its arguments: %s", text->c_str());
    }
    cutBetweenCharacters(*text, limit);
    return std::move(*text);
}
