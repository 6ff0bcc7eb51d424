/*
 * Loads a sheet and indexes its header before handing over rows, because each SheetRow looks names
 * up in m_columns.
 */
#include "data/sheet_reader.h"

#include "data/sheet_file.h"

void hxSheetReader::readSheet(std::string_view sheetName) {
    const SheetLines lines = loadSheet(sheetName, SheetHeader::Present);
    initIndex(lines.header);
    for (const std::string& line : lines.rows) {
        paraseData(SheetRow(m_columns, line));
    }
}
