// Whole-file reading and writing, and folder listings in an order that is the same on every machine.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace packer {

class Diagnostics;

std::optional<std::string> readFile(const std::filesystem::path& path, Diagnostics& diagnostics);

// Creates the folders on the way. The file appears complete or not at all.
bool writeFile(const std::filesystem::path& path, std::string_view bytes, Diagnostics& diagnostics);

// The files with the extension (".svg") in the folder and below it, sorted; none if the folder is missing.
std::vector<std::filesystem::path> findFiles(const std::filesystem::path& folder, std::string_view extension);

}  // namespace packer
