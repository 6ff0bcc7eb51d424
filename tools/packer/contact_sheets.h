// Pages that show every picture at its real size above its id, for judging the art without playing through the game.
#pragma once

#include <filesystem>

namespace packer {

class Diagnostics;
class Package;

// Writes NAME_1.png, NAME_2.png... for each sheet; pictures in files of their own go on the sheet "files".
void writeContactSheets(const Package& package, const std::filesystem::path& folder, Diagnostics& diagnostics);

}  // namespace packer
