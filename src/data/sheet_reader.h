#pragma once

#include <string>
#include <string_view>

#include "data/sheet_row.h"

// Base of every manager whose table comes from a data sheet with a header line. A manager's init() empties its
// records and calls readSheet(), which hands each data row to paraseData().
class hxSheetReader {
public:
    virtual ~hxSheetReader() = default;

    virtual void initIndex(const std::string& headerLine) { m_columns = SheetColumns(headerLine); }
    int getData(std::string_view columnName) const { return m_columns.find(columnName); }

protected:
    // `sheetName` is the bare name, such as "item". A missing or unreadable sheet is logged and has no rows.
    void readSheet(std::string_view sheetName);
    void addColumns(const std::string& headerLine) { m_columns.add(headerLine); }
    const SheetColumns& getColumns() const { return m_columns; }

private:
    virtual void paraseData(const SheetRow& row) = 0;

    SheetColumns m_columns;
};
