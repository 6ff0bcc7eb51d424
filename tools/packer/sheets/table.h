// A comma-separated file as a spreadsheet saves it: a line of column names, then rows. Blank lines and lines that
// begin with '#' are skipped, and a cell in double quotes may hold commas.
#pragma once

#include <charconv>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace packer {

class Diagnostics;

struct Row {
    // Empty for a column that the row lacks.
    const std::string& operator[](std::string_view column) const;
    // 0 for a cell that holds no number.
    double number(std::string_view column) const;
    void report(Diagnostics& diagnostics, std::string_view reason) const;

    std::filesystem::path file;
    int line = 0;
    std::map<std::string, std::string, std::less<>> cells;
};

using Rows = std::vector<Row>;

struct Table {
    std::vector<std::string> columns;
    int headerLine = 1;
    Rows rows;
};

// A row with more or fewer cells than there are columns is reported and left out.
Table readTable(const std::filesystem::path& file, Diagnostics& diagnostics);

// Empty items are kept, but an empty text has no items.
std::vector<std::string> splitList(std::string_view text, char separator = ';');
// The whole text as a finite number in plain decimal notation.
std::optional<double> parseNumber(std::string_view text);

// The whole text as a whole number that fits the type.
template <typename Whole>
std::optional<Whole> parseWhole(std::string_view text) {
    Whole number = 0;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    if (error != std::errc() || end != last) return std::nullopt;
    return number;
}

}  // namespace packer
