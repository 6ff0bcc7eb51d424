// Arranges rectangles on as few texture pages as it can.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "packer/geometry.h"

namespace packer {

// Each picture's edge pixels are repeated this far around it, so that filtering never reaches a neighbour and
// pictures laid side by side show no seam.
inline constexpr int kAtlasBleed = 2;
inline constexpr int kLargestAtlasSide = 4096;

struct AtlasLayout {
    struct Slot {
        std::size_t page = 0;
        Point at;
    };

    std::vector<Size> pages;
    std::vector<Slot> slots;  // One for each size given, in the same order.
};

// Every size must fit on a page together with its bleed.
AtlasLayout layOutAtlas(std::span<const Size> sizes, int largestSide = kLargestAtlasSide);

}  // namespace packer
