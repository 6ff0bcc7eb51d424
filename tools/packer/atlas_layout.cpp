/*
 * Packs pictures in rows, called shelves, on pages with a common limit of width. That limit is
 * chosen from the total area; then each picture, tallest first, goes on the first shelf with room,
 * and a new shelf is opened only when none has any. All sums use cells, which are pictures with
 * their bleed on every side.
 */
#include "packer/atlas_layout.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>

namespace packer {
namespace {

// A row of pictures, as high as the first that was put on it.
struct Shelf {
    std::size_t page = 0;
    int top = 0;
    int used = 0;
};

Size withBleed(Size size) {
    return {size.width + 2 * kAtlasBleed, size.height + 2 * kAtlasBleed};
}

// A width that makes the page about square.
int choosePageWidth(std::span<const Size> sizes, int largestSide) {
    double area = 0;
    int widest = 1;
    for (const Size size : sizes) {
        const Size cell = withBleed(size);
        area += static_cast<double>(cell.width) * cell.height;
        widest = std::max(widest, cell.width);
    }
    // Four pictures of 60 by 60 make cells of 64 by 64 and an area of 16384, so the width is 128;
    // a fifth gives 143, rounded up to 256.
    const auto wanted = static_cast<unsigned>(std::max<double>(widest, std::sqrt(area)));
    return std::min(static_cast<int>(std::bit_ceil(wanted)), largestSide);
}

}  // namespace

AtlasLayout layOutAtlas(std::span<const Size> sizes, int largestSide) {
    // Tallest first: every later picture is then low enough for every shelf that exists.
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t index) { return sizes[index].height; });

    const int pageWidth = choosePageWidth(sizes, largestSide);
    AtlasLayout layout;
    layout.slots.resize(sizes.size());
    std::vector<Shelf> shelves;
    for (const std::size_t index : order) {
        const Size cell = withBleed(sizes[index]);
        auto shelf = std::ranges::find_if(shelves, [&](const Shelf& s) { return s.used + cell.width <= pageWidth; });
        if (shelf == shelves.end()) {
            if (layout.pages.empty() || layout.pages.back().height + cell.height > largestSide) {
                layout.pages.emplace_back();
            }
            // Takes the page's height as its top, so the page must grow only afterwards. The
            // insertion may move the vector's contents, hence the fresh iterator.
            shelf = shelves.insert(shelf, Shelf{layout.pages.size() - 1, layout.pages.back().height, 0});
            layout.pages.back().height += cell.height;
        }
        // The slot marks the picture and not its cell, so the first one lands at 2, 2.
        layout.slots[index] = {shelf->page, {shelf->used + kAtlasBleed, shelf->top + kAtlasBleed}};
        shelf->used += cell.width;
        Size& page = layout.pages[shelf->page];
        page.width = std::max(page.width, shelf->used);
    }
    return layout;
}

}  // namespace packer
