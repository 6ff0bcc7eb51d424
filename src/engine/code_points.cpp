#include "engine/code_points.h"

#include <utf8.h>

#include <iterator>

int countCodePoints(std::string_view text) {
    int count = 0;
    for (auto next = text.begin(); next != text.end();) {
        const auto invalid = utf8::find_invalid(next, text.end());
        count += static_cast<int>(utf8::unchecked::distance(next, invalid));
        if (invalid == text.end()) break;
        ++count;
        next = std::next(invalid);
    }
    return count;
}
