// The key and initialisation vector that the sheets are encrypted with. A deployment that gives the game its own
// sheet_key and sheet_iv packs its sheets with the same settings file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/settings.h"

namespace packer {

class Diagnostics;

struct SheetCipher {
    std::string key = Settings().sheetKey;
    std::string iv = Settings().sheetIv;
};

// Takes sheet_key and sheet_iv from a file of the game's "key = value" settings and leaves the rest to the game; the
// defaults stand for those it lacks. Nothing, with the fault reported, for a file that cannot be read or a value that
// the game would refuse.
std::optional<SheetCipher> readSheetCipher(const std::filesystem::path& settingsFile, Diagnostics& diagnostics);

}  // namespace packer
