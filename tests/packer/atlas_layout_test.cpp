/*
 * Lays out 200 pictures with sizes drawn from a fixed seed and checks, pair by pair, that no two
 * on the same page overlap once the bleed around each is counted.
 */
#include "packer/atlas_layout.h"

#include <gtest/gtest.h>

#include <random>

namespace packer {
namespace {

TEST(AtlasLayout, KeepsEveryPictureAndItsBleedApartAndOnItsPage) {
    constexpr int kSide = 256;
    std::mt19937 random(7);
    std::uniform_int_distribution<int> side(1, 70);
    // With its bleed on both sides, this picture fills a page of 256 by 256 exactly, the largest
    // that can fit.
    std::vector<Size> sizes{{kSide - 2 * kAtlasBleed, kSide - 2 * kAtlasBleed}};
    while (sizes.size() < 200)
        sizes.push_back({side(random), side(random)});

    const AtlasLayout layout = layOutAtlas(sizes, kSide);

    const auto cellOf = [&](std::size_t i) {
        const Point at = layout.slots[i].at;
        return Rect{at.x - kAtlasBleed, at.y - kAtlasBleed, sizes[i].width + 2 * kAtlasBleed,
                    sizes[i].height + 2 * kAtlasBleed};
    };
    int area = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const Rect a = cellOf(i);
        const Size page = layout.pages.at(layout.slots[i].page);
        area += a.width * a.height;
        ASSERT_TRUE(page.width <= kSide && page.height <= kSide);
        ASSERT_TRUE(a.x >= 0 && a.y >= 0 && a.right() <= page.width && a.bottom() <= page.height) << i;
        for (std::size_t j = 0; j < i; ++j) {
            const Rect b = cellOf(j);
            // Cells may touch, so one may begin just where another ends.
            const bool apart = a.right() <= b.x || b.right() <= a.x || a.bottom() <= b.y || b.bottom() <= a.y;
            ASSERT_TRUE(apart || layout.slots[i].page != layout.slots[j].page) << i << " overlaps " << j;
        }
    }
    // The division rounds down: an area of 300000 gives 4, so up to 6 pages pass.
    EXPECT_LE(std::ssize(layout.pages), area / (kSide * kSide) + 2) << "the pages are mostly empty";
}

}  // namespace
}  // namespace packer
