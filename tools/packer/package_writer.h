// Turns a package into files: renders and packs the atlases, writes the resource lists and makes the products.
#pragma once

#include <filesystem>

#include "packer/ledger.h"

namespace packer {

class Diagnostics;
class Package;

struct WriteReport {
    int written = 0;
    int unchanged = 0;
    int removed = 0;
};

// Writes only the files whose recipes have changed, and removes those of earlier runs that are no longer wanted.
// A `packerVersion` other than the last run's remakes everything.
WriteReport writePackage(const Package& package, const std::filesystem::path& outputFolder, Fingerprint packerVersion,
                         Diagnostics& diagnostics);

}  // namespace packer
