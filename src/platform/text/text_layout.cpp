#include "platform/text/text_layout.h"

#include <utf8.h>

#include <string>

#include "platform/text/font.h"

namespace platform {
namespace {

/// Lets a text fit a width that was worked out from the same advances in another order.
constexpr float kWidthTolerance = 0.01f;

/// Korean is spaced like English, so Hangul too stays together in words.
bool mayBreakBetween(char32_t before, char32_t after) {
    if (after == U' ') return false;
    return before == U' ' || before == TextCell::kObject || after == TextCell::kObject;
}

struct Break {
    TextLine line;
    size_t next;  ///< Where the following line starts; past the end when there is none.
};

Break takeLine(std::span<const TextCell> cells, size_t begin, float maxWidth) {
    float width = 0;
    TextLine inked{begin, begin, 0};  // The line so far, without trailing spaces.
    Break lastChance{inked, begin};
    for (size_t i = begin; i < cells.size(); ++i) {
        const TextCell& cell = cells[i];
        if (cell.character == U'\n') return {{begin, i, width}, i + 1};
        const bool hasInk = inked.end > begin;
        if (hasInk && mayBreakBetween(cells[i - 1].character, cell.character)) lastChance = {inked, i};

        width += cell.advance;
        if (cell.character == U' ') continue;
        if (hasInk && maxWidth > 0 && width > maxWidth + kWidthTolerance) {
            return lastChance.next > begin ? lastChance : Break{inked, i};
        }
        inked = {begin, i + 1, width};
    }
    return {{begin, cells.size(), width}, cells.size() + 1};
}

}  // namespace

void appendCells(std::vector<TextCell>& cells, std::string_view text, Font& font, float fontSize) {
    std::string mended;
    if (!utf8::is_valid(text.begin(), text.end())) {
        mended = utf8::replace_invalid(std::string(text));
        text = mended;
    }
    for (auto position = text.begin(); position != text.end();) {
        const char32_t character = utf8::unchecked::next(position);
        cells.push_back({character, font.getAdvance(character) * fontSize});
    }
}

std::vector<TextLine> breakLines(std::span<const TextCell> cells, float maxWidth) {
    std::vector<TextLine> lines;
    for (size_t begin = 0; !cells.empty() && begin <= cells.size();) {
        const Break found = takeLine(cells, begin, maxWidth);
        lines.push_back(found.line);
        begin = found.next;
    }
    return lines;
}

}  // namespace platform
