/*
 * Turns text into numbers, vectors and colours and back, and trims, cuts and replaces within
 * strings. The functions are stateless and build on one another: the narrower parsers go through
 * parseLongLong or parseDouble, and the vector parsers through parseFloatList. The parsers
 * themselves report nothing about bad input, so a caller that must tell "0" from "abc" asks
 * isNumber first, or reads the ok flag of the vector parsers.
 */
#include "engine/string_helper.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <sstream>

#include "engine/lib.h"

int hxStringHelper::parseInt(const std::string& text) {
    using Limits = std::numeric_limits<int>;
    // Narrowing happens only after the clamp, so "3000000000" gives 2147483647 instead of wrapping
    // to a negative number.
    return static_cast<int>(std::clamp<long long>(parseLongLong(text), Limits::min(), Limits::max()));
}

long hxStringHelper::parseLong(const std::string& text) {
    return std::strtol(text.c_str(), nullptr, 10);
}

long long hxStringHelper::parseLongLong(const std::string& text) {
    return std::strtoll(text.c_str(), nullptr, 10);
}

float hxStringHelper::parseFloat(const std::string& text) {
    return static_cast<float>(parseDouble(text));
}

double hxStringHelper::parseDouble(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

bool hxStringHelper::parseBool(const std::string& text) {
    // Lowered in a copy, because toLowerCase works in place. Spaces count, so "true " is false.
    std::string lowered = text;
    toLowerCase(lowered);
    return lowered == "true";
}

bool hxStringHelper::isNumber(const std::string& text) {
    std::istringstream stream(text);
    float value = 0.0f;
    stream >> value;
    // Reaching the end is what rejects "12px" and "12 ", while failing to read rejects "" and
    // "abc". Leading white space is skipped, so " 12" passes.
    return !stream.fail() && stream.eof();
}

std::vector<float> hxStringHelper::parseFloatList(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string& piece : hxLib::Tokenize(trimmed(text), ",", false)) {
        // A piece that does not start with a number still adds a 0, which keeps the later numbers
        // at their positions.
        if (!piece.empty()) numbers.push_back(parseFloat(piece));
    }
    return numbers;
}

CVector2<float> hxStringHelper::parseVector2f(const std::string& text, bool& ok) {
    const std::vector<float> numbers = parseFloatList(text);
    // Numbers beyond the second are ignored: "1,2,3" gives (1, 2) with ok set.
    ok = numbers.size() >= 2;
    return ok ? CVector2<float>{numbers[0], numbers[1]} : CVector2<float>{};
}

CVector3<float> hxStringHelper::parseVector3f(const std::string& text, bool& ok) {
    const std::vector<float> numbers = parseFloatList(text);
    ok = numbers.size() >= 3;
    return ok ? CVector3<float>{numbers[0], numbers[1], numbers[2]} : CVector3<float>{};
}

hxColorF hxStringHelper::parseColorF(const std::string& text) {
    const long rgb = std::strtol(text.c_str(), nullptr, 16);
    // Takes one byte out of the packed value: "ff8000" gives red 255/255, green 128/255 and blue
    // 0.
    const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xff) / 255.0f; };
    return {channel(16), channel(8), channel(0), 1.0f};
}

void hxStringHelper::toLowerCase(std::string& text) {
    for (char& c : text) {
        if (c == '\0') break;
        // Only ASCII letters change, so the bytes of multi-byte UTF-8 characters stay intact.
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
}

std::string hxStringHelper::trim(std::string& text, std::string_view set) {
    // When nothing is left to keep, npos + 1 wraps to 0 and the whole text is erased.
    text.erase(text.find_last_not_of(set) + 1);
    return std::string(trimmed(text, set));
}

// The result points into the storage of the argument and must not outlive it.
std::string_view hxStringHelper::trimmed(std::string_view text, std::string_view set) {
    const std::size_t first = text.find_first_not_of(set);
    if (first == std::string_view::npos) return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(set) - first + 1);
}

std::string hxStringHelper::getLimitString(const std::string& text, int length) {
    return length < 0 ? text : text.substr(0, length);
}

void hxStringHelper::replaceAll(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    // The search resumes behind the inserted text, so replacing "a" by "aa" ends, and turns "aaa"
    // into "aaaaaa". An empty search text would match everywhere, hence the early return.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

std::string hxStringHelper::toString(bool value) {
    return value ? "true" : "false";
}

std::string hxStringHelper::toString(int value) {
    return std::to_string(value);
}

std::string hxStringHelper::toString(long value) {
    return std::to_string(value);
}

std::string hxStringHelper::toString(unsigned value) {
    return std::to_string(value);
}

std::string hxStringHelper::toString(unsigned long value) {
    return std::to_string(value);
}

std::string hxStringHelper::toString(long long value) {
    return std::to_string(value);
}

std::string hxStringHelper::toString(float value) {
    return toString(static_cast<double>(value));
}

std::string hxStringHelper::toString(double value) {
    std::array<char, 32> text;
    std::snprintf(text.data(), text.size(), "%g", value);
    return text.data();
}
