// Reads the files under content/sheets/. The game's readers forgive nearly everything, so this one forgives nothing.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "packer/sheets/columns.h"
#include "packer/sheets/table.h"

namespace packer {

// An id in a cell, which can be looked up only when everything has been read.
struct Reference {
    enum class Target { Unit, Text, Sprite, Sound, File };

    void reportMissing(Diagnostics& diagnostics) const;

    Target target;
    std::string id;
    std::filesystem::path file;
    int line;
};

using RowRule = void (*)(const Row&, Diagnostics&);

// One file of a sheet. Its lists are separated by blanks.
struct Source {
    std::string_view path;
    std::string_view filled;      // The columns in which no cell may be empty.
    std::string_view optional{};  // The other columns that the file must have; "*" for all of the sheet's.
    std::string_view texts{};     // The text keys that each row needs, with '*' for its first cell.
    RowRule rule = nullptr;
};

class SourceReader {
public:
    SourceReader(std::filesystem::path folder, Diagnostics& diagnostics);

    // The file may have any of `columns`, and no other.
    Rows read(const Source& source, Columns columns);

    const std::vector<Reference>& references() const { return m_references; }
    Diagnostics& diagnostics() const { return m_diagnostics; }

private:
    void checkHeader(const Table& table, const Source& source, Columns columns);
    void checkRow(const Row& row, const Source& source, Columns columns);
    void checkValue(const Row& row, const Column& column, const std::string& value);
    void refer(const Row& row, Reference::Target target, std::string id);

    std::filesystem::path m_folder;
    Diagnostics& m_diagnostics;
    std::vector<Reference> m_references;
};

// Reports each row whose cell in `column` an earlier row has, since the game would silently keep the first.
void checkUnique(const Rows& rows, std::string_view column, Diagnostics& diagnostics);

}  // namespace packer
