/*
 * Turns a comma-separated file into rows of cells filed under their column names. readTable cuts
 * the text into lines and drops those that isSkipped picks out; addLine takes the first that
 * splits as the header and measures later ones against it. Lines are cut before quotes are looked
 * at, so a quoted cell cannot run over a line break.
 */
#include "packer/sheets/table.h"

#include <charconv>
#include <cmath>

#include "packer/diagnostics.h"
#include "packer/files.h"

namespace packer {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Nothing when a quote is left open.
std::optional<std::vector<std::string>> splitCells(std::string_view line) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Inside quotes a doubled quote stands for one: the first is stepped over and the second
        // kept. This must be tested before the closing quote, or the cell would end too early.
        if (quoted && line.substr(i).starts_with("\"\"")) {
            cells.back() += line[++i];
        } else if (line[i] == '"' && (quoted || cells.back().empty())) {
            // A quote opens only while the cell is still empty, so a later one, as in 5", is plain
            // text.
            quoted = !quoted;
        } else if (line[i] == ',' && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += line[i];
        }
    }
    return quoted ? std::nullopt : std::optional(cells);
}

// A spreadsheet pads blank lines with commas, and quotes a comment that holds one.
bool isSkipped(std::string_view line) {
    return line.find_first_not_of(", ") == line.npos || line.starts_with('#') || line.starts_with("\"#");
}

void addLine(Table& table, Row row, std::string_view line, Diagnostics& diagnostics) {
    const auto cells = splitCells(line);
    if (!cells) {
        row.report(diagnostics, "a quote is not closed");
    } else if (table.columns.empty()) {
        table.columns = *cells;
        table.headerLine = row.line;
    } else if (cells->size() != table.columns.size()) {
        row.report(diagnostics, "the row has " + std::to_string(cells->size()) + " cells for " +
                                    std::to_string(table.columns.size()) + " columns");
    } else {
        for (std::size_t i = 0; i < cells->size(); ++i) {
            // emplace leaves an existing entry alone, so of two columns with one name the leftmost
            // counts.
            row.cells.emplace(table.columns[i], (*cells)[i]);
        }
        table.rows.push_back(std::move(row));
    }
}

}  // namespace

const std::string& Row::operator[](std::string_view column) const {
    // Static, because the caller gets a reference that must outlive the call.
    static const std::string kEmpty;
    const auto found = cells.find(column);
    return found == cells.end() ? kEmpty : found->second;
}

double Row::number(std::string_view column) const {
    return parseNumber((*this)[column]).value_or(0);
}

void Row::report(Diagnostics& diagnostics, std::string_view reason) const {
    diagnostics.error(file, line, reason);
}

Table readTable(const std::filesystem::path& file, Diagnostics& diagnostics) {
    std::string text = readFile(file, diagnostics).value_or("");
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());

    Table table;
    int lineNumber = 0;
    for (std::string& line : splitList(text, '\n')) {
        // Skipped lines count too, so a reported number matches the file.
        ++lineNumber;
        if (line.ends_with('\r')) line.pop_back();
        if (!isSkipped(line)) addLine(table, {file, lineNumber, {}}, line, diagnostics);
    }
    return table;
}

std::vector<std::string> splitList(std::string_view text, char separator) {
    std::vector<std::string> items;
    if (text.empty()) return items;
    // Going on while start equals the size gives a closing separator its empty item: "a;" makes
    // "a" and "".
    for (std::size_t start = 0; start <= text.size(); start += items.back().size() + 1) {
        items.emplace_back(text.substr(start, text.find(separator, start) - start));
    }
    return items;
}

std::optional<double> parseNumber(std::string_view text) {
    double number = 0;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number, std::chars_format::fixed);
    // The fixed format stops at the "e" of "1e5", and the text left over fails it; "inf" and "nan"
    // do parse, so isfinite turns them away.
    if (error != std::errc() || end != last || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace packer
