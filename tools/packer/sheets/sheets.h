// Turns content/sheets/ into the eight encrypted files that the game reads from game_data/.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "packer/sheets/sheet_cipher.h"
#include "packer/sheets/source_reader.h"

namespace packer {

struct SheetFile {
    std::string name;  // Such as "nm - shop.csvz".
    std::string bytes;
};

struct CompiledSheets {
    std::vector<SheetFile> files;   // In the order in which the game checks their digests.
    std::vector<Reference> assets;  // The sprites, sounds and files that they name, for the caller to look for.
};

// The same sources and cipher always give the same bytes. All eight files are made even when faults are reported.
CompiledSheets compileSheets(const std::filesystem::path& folder, Diagnostics& diagnostics,
                             const SheetCipher& cipher = {});

}  // namespace packer
