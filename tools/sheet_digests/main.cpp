// horde-sheet-digests: writes the source file that defines kSheetDigests, by which the game knows its own sheets.
#include <iostream>

#include "packer/diagnostics.h"
#include "packer/files.h"
#include "packer/sheets/sheets.h"
#include "platform/codec/crypto.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: horde-sheet-digests SHEET_FOLDER OUTPUT_FILE [SETTINGS_FILE]\n";
        return 2;
    }

    // The sheets are encrypted as horde-pack encrypts them, with the sheet key of the same settings file.
    packer::Diagnostics diagnostics;
    const std::optional<packer::SheetCipher> cipher =
        argc == 4 ? packer::readSheetCipher(argv[3], diagnostics) : packer::SheetCipher();
    if (!cipher) {
        std::cerr << diagnostics.messages().front() << '\n';
        return 1;
    }

    // Faults in the sheets are left to horde-pack, which reports them together with the ids that lead nowhere.
    packer::Diagnostics sheetFaults;
    std::string source = "// Generated from content/sheets.\n#include \"flow/sheet_digests.h\"\n\n";
    source += "const std::array<SheetDigest, 8> kSheetDigests = {{\n";
    for (const packer::SheetFile& file : packer::compileSheets(argv[1], sheetFaults, *cipher).files) {
        source += "    {\"" + file.name + "\", \"" + platform::sha256Hex(file.bytes) + "\"},\n";
    }
    source += "}};\n";

    if (packer::writeFile(argv[2], source, diagnostics)) return 0;
    std::cerr << diagnostics.messages().front() << '\n';
    return 1;
}
