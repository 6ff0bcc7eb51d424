// horde-sheet-digests: writes the source file that defines kSheetDigests, by which the game knows its own sheets.
#include <iostream>

#include "packer/diagnostics.h"
#include "packer/files.h"
#include "packer/sheets/sheets.h"
#include "platform/codec/crypto.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: horde-sheet-digests SHEET_FOLDER OUTPUT_FILE\n";
        return 2;
    }

    // Faults in the sheets are left to horde-pack, which reports them together with the ids that lead nowhere.
    packer::Diagnostics sheetFaults;
    std::string source = "// Generated from content/sheets.\n#include \"flow/sheet_digests.h\"\n\n";
    source += "const std::array<SheetDigest, 8> kSheetDigests = {{\n";
    for (const packer::SheetFile& file : packer::compileSheets(argv[1], sheetFaults).files) {
        source += "    {\"" + file.name + "\", \"" + platform::sha256Hex(file.bytes) + "\"},\n";
    }
    source += "}};\n";

    packer::Diagnostics diagnostics;
    if (packer::writeFile(argv[2], source, diagnostics)) return 0;
    std::cerr << diagnostics.messages().front() << '\n';
    return 1;
}
