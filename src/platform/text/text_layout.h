#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace platform {

class Font;

/// One thing in a flow of text: a character, or an inline object, and the width it takes.
struct TextCell {
    static constexpr char32_t kObject = U'\uFFFC';

    char32_t character;
    float advance;
};

/// The cells from `begin` up to `end`. The spaces or the line break that it was broken at are left out.
struct TextLine {
    size_t begin;
    size_t end;
    float width;
};

/// Appends the characters of a UTF-8 text. Bytes that are not UTF-8 become replacement characters.
void appendCells(std::vector<TextCell>& cells, std::string_view text, Font& font, float fontSize);

/// Breaks at line breaks and, when `maxWidth` is above 0, between words. A word wider than a line is broken where it
/// reaches the edge. No cells give no lines.
std::vector<TextLine> breakLines(std::span<const TextCell> cells, float maxWidth);

}  // namespace platform
