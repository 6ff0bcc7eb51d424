// The XML resource lists, which tell the game where each sprite lies and how animations are put together.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "packer/geometry.h"

namespace packer {

class Package;

// Where a plain sprite ended up.
struct Placement {
    std::string texture;
    Rect rect;
    Point anchor;
};

using Placements = std::map<std::string, Placement>;  // By sprite id.

// Every list that the game loads, in its order. All must exist, even those with nothing to declare.
std::span<const std::string_view> resourceLists();
bool isResourceList(std::string_view name);

std::string resourceListXml(std::string_view list, const Package& package, const Placements& placements);

}  // namespace packer
