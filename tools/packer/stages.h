// The stages of the packer. Each reads one kind of source under content/ and adds what it yields to the package.
#pragma once

#include <filesystem>

#include "packer/sheets/sheet_cipher.h"

namespace packer {

class Diagnostics;
class Package;
class SvgLibrary;

// What every stage works with.
struct Workshop {
    std::filesystem::path content;
    std::filesystem::path font;
    SvgLibrary& svgs;
    Package& package;
    Diagnostics& diagnostics;
    SheetCipher sheetCipher{};
};

// content/art/GROUP/**.svg, for each GROUP that has a list GROUP_res: one still picture to a file.
void addDrawings(const Workshop& workshop);
// content/art/figures/: units, bases, shots and effects, posed frame by frame, and the icons cut from them.
void addFigures(const Workshop& workshop);
// content/maps/*.tmx. Runs after addDrawings, which makes the ground skins that the maps name.
void addMaps(const Workshop& workshop);
// content/sounds/: the effects and the music, synthesised from their descriptions.
void addSounds(const Workshop& workshop);
void addShaders(const Workshop& workshop);
void addFont(const Workshop& workshop);
// content/sheets/: the eight encrypted sheets. It comes last, since the sheets name what the other stages add.
void addSheets(const Workshop& workshop);

// Runs every stage, and checks that what they added fits together.
void addAllContent(const Workshop& workshop);

}  // namespace packer
