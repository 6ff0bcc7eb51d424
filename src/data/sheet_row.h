#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The column names of a sheet's header line.
class SheetColumns {
public:
    SheetColumns() = default;
    explicit SheetColumns(const std::string& headerLine) { add(headerLine); }

    // Takes in a header line. Names that are already known keep their positions.
    void add(const std::string& headerLine);

    // The first position of a name. A name that the header lacks reads column 0.
    int find(std::string_view name) const;
    const std::vector<std::string>& getNames() const { return m_names; }

private:
    std::vector<std::string> m_names;
    std::map<std::string, int, std::less<>> m_positions;
};

// One data line of a sheet, read by column name. Cells beyond the end of a short row are empty.
class SheetRow {
public:
    SheetRow(const SheetColumns& columns, const std::string& line);

    const std::string& textAt(int position) const;
    const std::string& text(std::string_view column) const;
    int integer(std::string_view column) const;
    long long amount(std::string_view column) const;
    float decimal(std::string_view column) const;
    // The trimmed items of a ";" list; none for an empty cell.
    std::vector<std::string> list(std::string_view column) const;

private:
    const SheetColumns& m_columns;
    std::vector<std::string> m_cells;
};
