/*
 * Saves the ledger as lines of text and reads them back: the packer's fingerprint first, then one
 * record per file or drawing. Each record starts with its kind and a fingerprint, so loading can
 * read those two before it decides what follows.
 */
#include "packer/ledger.h"

#include <fstream>
#include <iomanip>
#include <sstream>

#include "packer/files.h"

namespace packer {
namespace {

constexpr std::string_view kFileName = ".ledger";
constexpr std::string_view kFileRecord = "file";
constexpr std::string_view kInkRecord = "ink";

}  // namespace

Fingerprint fingerprintOf(std::string_view bytes) {
    return std::hash<std::string_view>{}(bytes);
}

void Ledger::save(const std::filesystem::path& outputFolder, Diagnostics& diagnostics) const {
    std::ostringstream text;
    text << packer << '\n';
    for (const auto& [path, recipe] : files) {
        // Quoting keeps a path with spaces in one piece for the matching std::quoted in load.
        text << kFileRecord << ' ' << recipe << ' ' << std::quoted(path) << '\n';
    }
    for (const auto& [drawing, ink] : inkBounds) {
        text << kInkRecord << ' ' << drawing << ' ' << ink.x << ' ' << ink.y << ' ' << ink.width << ' ' << ink.height
             << '\n';
    }
    writeFile(outputFolder / kFileName, text.str(), diagnostics);
}

Ledger Ledger::load(const std::filesystem::path& outputFolder) {
    std::ifstream text(outputFolder / kFileName);
    Ledger ledger;
    // If the file is missing, this read fails, the loop does not run and the ledger stays empty.
    text >> ledger.packer;

    std::string record;
    Fingerprint fingerprint = 0;
    while (text >> record >> fingerprint) {
        std::string path;
        Rect ink;
        if (record == kFileRecord && text >> std::quoted(path)) {
            ledger.files[path] = fingerprint;
        } else if (record == kInkRecord && text >> ink.x >> ink.y >> ink.width >> ink.height) {
            ledger.inkBounds[fingerprint] = ink;
        } else {
            // One record that makes no sense discards those already read, so the caller gets no
            // half-understood ledger.
            return {};
        }
    }
    return ledger;
}

}  // namespace packer
