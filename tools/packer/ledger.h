// What the last run left in the output folder, kept there in a hidden file so that the next run can skip it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "packer/geometry.h"

namespace packer {

class Diagnostics;

using Fingerprint = std::uint64_t;

Fingerprint fingerprintOf(std::string_view bytes);

struct Ledger {
    // An empty ledger if there is none or it cannot be understood.
    static Ledger load(const std::filesystem::path& outputFolder);
    void save(const std::filesystem::path& outputFolder, Diagnostics& diagnostics) const;

    Fingerprint packer = 0;                    // Of the program that wrote the files.
    std::map<std::string, Fingerprint> files;  // The recipe of each file, by its path.
    std::map<Fingerprint, Rect> inkBounds;     // Of each trimmed drawing, so that a layout needs no rendering.
};

}  // namespace packer
