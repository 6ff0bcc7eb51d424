/*
 * Counts UTF-8 text in code points and cuts its end without splitting a character.
 */
#include "engine/code_points.h"

#include <utf8.h>

#include <iterator>

int countCodePoints(std::string_view text) {
    int count = 0;
    for (auto next = text.begin(); next != text.end();) {
        // A valid stretch is counted whole, then the bad byte adds one and the scan resumes behind
        // it: 'a', 0xFF, 'b' gives 3.
        const auto invalid = utf8::find_invalid(next, text.end());
        count += static_cast<int>(utf8::unchecked::distance(next, invalid));
        if (invalid == text.end()) break;
        ++count;
        next = std::next(invalid);
    }
    return count;
}

std::string_view lastCodePoints(std::string_view text, int count) {
    constexpr int kTrailMask = 0xC0;
    constexpr int kTrail = 0x80;
    std::size_t start = text.size();
    // Trail bytes (10xxxxxx) don't use up the count. For "aé" and a count of 1 it passes 0xA9,
    // stops at 0xC3 and returns both bytes of é.
    while (start > 0 && count > 0) {
        if ((text[--start] & kTrailMask) != kTrail) --count;
    }
    return text.substr(start);
}
