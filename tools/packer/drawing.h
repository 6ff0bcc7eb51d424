// The recipe for one picture. It refers to no other file, so equal texts always give equal pixels.
#pragma once

#include <filesystem>
#include <string>

#include "packer/geometry.h"

namespace packer {

struct Drawing {
    std::filesystem::path source;  // The file to blame in an error.
    std::string svg;
    Size size;
    Point anchor;  // In pixels from the top-left corner.
};

}  // namespace packer
