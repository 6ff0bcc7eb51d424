/*
 * Turns one source file into rows while checking it from the outside in: the header, then each
 * cell, then the source's rule for the row. Faults go to the Diagnostics and do not stop the
 * reading, so the rows returned may hold bad cells. Ids of units, texts, sprites, sounds and files
 * are not looked up here but added to a list that grows with each read, and the caller goes
 * through it once it has read all it needs.
 */
#include "packer/sheets/source_reader.h"

#include <algorithm>
#include <limits>

#include "packer/diagnostics.h"

namespace packer {
namespace {

using Target = Reference::Target;

std::vector<std::string> wordsOf(std::string_view text) {
    return splitList(text, ' ');
}

// The pattern must hold a star, since replace throws when find comes back without a position. The
// first star alone is filled: "name_*" with 7 gives "name_7".
std::string fillPattern(std::string_view pattern, const std::string& value) {
    return std::string(pattern).replace(pattern.find('*'), 1, value);
}

// The type of the lowest value also picks the width: 0 asks for an int and 0LL for a long long, so
// 3000000000 will do for an Amount but not for a Count.
template <typename Whole>
bool isWhole(std::string_view text, Whole lowest) {
    const std::optional<Whole> number = parseWhole<Whole>(text);
    return number && *number >= lowest;
}

// What the value should have been; empty when it is that.
std::string findUnmetDemand(const Column& column, const std::string& value) {
    const auto unless = [](bool met, const std::string& demand) { return met ? std::string() : demand; };
    switch (column.cell) {
        // The game trims every cell, so a space at either end would be lost without a word.
        case Cell::Text:
            return unless(!value.starts_with(' ') && !value.ends_with(' '), "free of spaces at either end");
        case Cell::Count: return unless(isWhole(value, 0), "a whole number from 0 to 2147483647");
        // The lowest int rules nothing out, so this asks just that the cell parses.
        case Cell::Integer: return unless(isWhole(value, std::numeric_limits<int>::min()), "a whole number");
        case Cell::Amount: return unless(isWhole(value, 0LL), "a whole number from 0 up");
        case Cell::Decimal: return unless(parseNumber(value).has_value(), "a number");
        case Cell::Choice:
            return unless(std::ranges::count(wordsOf(column.detail), value) > 0,
                          "one of: " + std::string(column.detail));
        // Word, Unit, Sprite, Sound and File end up here. A comma or a quote would have a meaning
        // of its own in the lines that joinCells writes.
        default: return unless(value.find_first_of(",\" ") == value.npos, "free of commas, quotes and blanks");
    }
}

std::vector<std::string> neededColumns(const Source& source, Columns columns) {
    std::vector<std::string> names = wordsOf(source.filled);
    if (source.optional == "*") {
        for (const Column& column : columns)
            names.emplace_back(column.name);
    } else {
        std::ranges::move(wordsOf(source.optional), std::back_inserter(names));
    }
    return names;
}

}  // namespace

void Reference::reportMissing(Diagnostics& diagnostics) const {
    // Indexed by the value of Target, so the nouns must keep the order of its members.
    static const std::string kNouns[] = {"unit", "text", "sprite", "sound", "file"};
    diagnostics.error(file, line, "there is no " + kNouns[static_cast<int>(target)] + " " + id);
}

SourceReader::SourceReader(std::filesystem::path folder, Diagnostics& diagnostics)
    : m_folder(std::move(folder)), m_diagnostics(diagnostics) {}

Rows SourceReader::read(const Source& source, Columns columns) {
    Table table = readTable(m_folder / source.path, m_diagnostics);
    checkHeader(table, source, columns);
    for (const Row& row : table.rows) {
        checkRow(row, source, columns);
        // For a row of zombies.csv with the id z1, "*_name *_desc" asks for the texts z1_name and
        // z1_desc.
        for (const std::string& pattern : wordsOf(source.texts)) {
            refer(row, Target::Text, fillPattern(pattern, row[table.columns.front()]));
        }
    }
    // The move has to be spelled out: rows is a member of a local variable, which a return would
    // copy.
    return std::move(table.rows);
}

void SourceReader::checkHeader(const Table& table, const Source& source, Columns columns) {
    const auto report = [&](const std::string& reason) {
        m_diagnostics.error(m_folder / source.path, table.headerLine, reason);
    };
    if (table.rows.empty()) report("the file has no rows");
    // Without this, an empty header would bring one more report for each column that is needed.
    if (table.columns.empty()) return;

    for (const std::string& name : neededColumns(source, columns)) {
        if (std::ranges::count(table.columns, name) == 0) report("the column " + name + " is missing");
    }
    for (const std::string& name : table.columns) {
        if (std::ranges::count(columns, name, &Column::name) == 0) report("the column " + name + " is unknown");
        if (std::ranges::count(table.columns, name) > 1) report("the column " + name + " is repeated");
    }
}

void SourceReader::checkRow(const Row& row, const Source& source, Columns columns) {
    for (const std::string& name : wordsOf(source.filled)) {
        // A column that is absent has been reported at the header; the test keeps each row from
        // reporting it again.
        if (row.cells.contains(name) && row[name].empty()) row.report(m_diagnostics, name + " is empty");
    }
    // Looks at the sheet's key, which encode writes at the start of the line. The prefix is
    // enough, so ENDLESS is refused too.
    if (row[columns.front().name].starts_with("END")) row.report(m_diagnostics, "a row that begins END ends the sheet");

    for (const Column& column : columns) {
        const std::string& cell = row[column.name];
        // A blank that matters has been reported above, so the cells of other columns are free to
        // be empty.
        if (cell.empty()) continue;
        // The items of a list are checked and referred to one by one, so a fault names the item
        // and not the whole cell.
        for (const std::string& value : column.isList ? splitList(cell) : std::vector{cell}) {
            checkValue(row, column, value);
        }
    }
    if (source.rule) source.rule(row, m_diagnostics);
}

void SourceReader::checkValue(const Row& row, const Column& column, const std::string& value) {
    // A malformed value is not referred to, which spares it a second report that there is no such
    // thing.
    if (const std::string demand = findUnmetDemand(column, value); !demand.empty()) {
        row.report(m_diagnostics, std::string(column.name) + " \"" + value + "\" must be " + demand);
        return;
    }
    switch (column.cell) {
        case Cell::Unit: return refer(row, Target::Unit, value);
        case Cell::Sprite: return refer(row, Target::Sprite, value);
        case Cell::Sound: return refer(row, Target::Sound, value);
        // The id of a file is the whole path from the pattern, not the cell.
        case Cell::File: return refer(row, Target::File, fillPattern(column.detail, value));
        default: return;
    }
}

// Keeps its own copy of the file and line, so a missing target can be reported when the row is
// gone. An id named in two rows is listed twice, and both places are reported.
void SourceReader::refer(const Row& row, Target target, std::string id) {
    m_references.push_back({target, std::move(id), row.file, row.line});
}

void checkUnique(const Rows& rows, std::string_view column, Diagnostics& diagnostics) {
    std::map<std::string_view, const Row*> firstRows;
    for (const Row& row : rows) {
        // emplace leaves an entry that is already there alone and returns it, so a third equal key
        // is also traced to the first row. A row that finds itself is the first of its key.
        const Row& first = *firstRows.emplace(row[column], &row).first->second;
        if (&first == &row) continue;
        row.report(diagnostics, row[column] + " is repeated; it is first at " + first.file.filename().string() + ":" +
                                    std::to_string(first.line));
    }
}

}  // namespace packer
