/*
 * Compiles the data sheets into files under game_data/ and then checks that the assets they refer
 * to are in the package.
 */
#include "packer/package.h"
#include "packer/sheets/sheets.h"
#include "packer/stages.h"

namespace packer {
namespace {

bool isPacked(const Package& package, const Reference& reference) {
    switch (reference.target) {
        case Reference::Target::Sprite: return package.hasSprite(reference.id);
        case Reference::Target::Sound: return package.hasSound(reference.id);
        default: return package.hasFile(reference.id);
    }
}

}  // namespace

void addSheets(const Workshop& workshop) {
    const std::filesystem::path folder = workshop.content / "sheets";
    CompiledSheets sheets = compileSheets(folder, workshop.diagnostics, workshop.sheetCipher);
    for (SheetFile& file : sheets.files) {
        workshop.package.addFile(folder, "game_data/" + file.name, std::move(file.bytes));
    }
    // Sees only what has been added so far, so stages that supply sprites, sounds or files must
    // run before this one, or their assets are reported missing.
    for (const Reference& reference : sheets.assets) {
        if (!isPacked(workshop.package, reference)) reference.reportMissing(workshop.diagnostics);
    }
}

}  // namespace packer
