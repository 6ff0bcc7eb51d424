// Conversions between texts and numbers. No parser fails: a text that does not start with a number reads as 0, and
// an integer beyond its type saturates.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

class hxStringHelper {
public:
    static int parseInt(const std::string& text);
    static long parseLong(const std::string& text);
    static long long parseLongLong(const std::string& text);
    static float parseFloat(const std::string& text);
    static double parseDouble(const std::string& text);
    // Only "true", in any letter case, is true.
    static bool parseBool(const std::string& text);
    // Whether the text is one decimal number with nothing after it.
    static bool isNumber(const std::string& text);
    // The numbers between commas; empty pieces are skipped.
    static std::vector<float> parseFloatList(std::string_view text);
    static CVector2<float> parseVector2f(const std::string& text, bool& ok);
    static CVector3<float> parseVector3f(const std::string& text, bool& ok);
    // Hexadecimal RRGGBB, opaque.
    static hxColorF parseColorF(const std::string& text);

    static void toLowerCase(std::string& text);
    // Returns the text without the characters of the set at both ends; the argument loses only the trailing ones.
    static std::string trim(std::string& text, std::string_view set);
    static std::string_view trimmed(std::string_view text, std::string_view set = " ");
    static std::string getLimitString(const std::string& text, int length);
    static void replaceAll(std::string& text, const std::string& from, const std::string& to);

    static std::string toString(bool value);
    static std::string toString(int value);
    static std::string toString(long value);
    static std::string toString(unsigned value);
    static std::string toString(unsigned long value);
    static std::string toString(long long value);
    // Six significant digits, without trailing zeros.
    static std::string toString(float value);
    static std::string toString(double value);
};
