/*
 * Splits header and data lines at commas and joins them by position: a column name leads to a
 * number, and the number to a cell. The typed getters convert what text() returns.
 */
#include "data/sheet_row.h"

#include "engine/lib.h"
#include "engine/string_helper.h"

void SheetColumns::add(const std::string& headerLine) {
    m_names = hxLib::Tokenize(headerLine, ",");
    int position = 0;
    for (const std::string& name : m_names) {
        // A repeated name keeps its first position but still uses one up: in "id,hp,hp,atk", hp is
        // 1 and atk is 3.
        m_positions.emplace(name, position++);
    }
}

int SheetColumns::find(std::string_view name) const {
    const auto found = m_positions.find(name);
    return found == m_positions.end() ? 0 : found->second;
}

// The row refers to the columns without copying them, so they must outlive it.
SheetRow::SheetRow(const SheetColumns& columns, const std::string& line)
    : m_columns(columns), m_cells(hxLib::Tokenize(line, ",")) {}

const std::string& SheetRow::textAt(int position) const {
    static const std::string kEmpty;
    return position >= 0 && position < std::ssize(m_cells) ? m_cells[position] : kEmpty;
}

const std::string& SheetRow::text(std::string_view column) const {
    return textAt(m_columns.find(column));
}

int SheetRow::integer(std::string_view column) const {
    return hxStringHelper::parseInt(text(column));
}

long long SheetRow::amount(std::string_view column) const {
    return hxStringHelper::parseLongLong(text(column));
}

float SheetRow::decimal(std::string_view column) const {
    return hxStringHelper::parseFloat(text(column));
}

std::vector<std::string> SheetRow::list(std::string_view column) const {
    return hxLib::Tokenize(text(column), ";");
}
