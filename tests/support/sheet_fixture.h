#pragma once

#include <string>

#include "data/sheet_file.h"
#include "support/test_environment.h"

/// Encrypts a sheet's whole text and puts it where the game reads the sheet of that name, such as "item".
inline void writeSheetText(const TestEnvironment& env, const std::string& name, const std::string& text) {
    env.writeResource(getSheetPath(name), encodeSheet(text));
}

/// The same from a header line (empty for the string sheet) and rows on lines of their own. Mind that a column left
/// out of the header reads the row's first cell.
inline void writeSheet(const TestEnvironment& env, const std::string& name, const std::string& header,
                       const std::string& rows) {
    writeSheetText(env, name, header + "\nBEGIN\n" + rows + "\nEND\n");
}
