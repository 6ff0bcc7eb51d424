/*
 * Exercises the allocator for objects: how it rounds and reuses blocks, whether contents survive
 * across its regions, its use in a container, and the checks that stop a build with assertions. A
 * block must be given back once, on the main thread and with the same number of bytes it was taken
 * with.
 */
#include "platform/base/object_heap.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

using namespace platform;

namespace {

std::uintptr_t address(const void* block) {
    return reinterpret_cast<std::uintptr_t>(block);
}

// 2 MiB; two addresses with the same quotient by this lie in the same region.
constexpr std::uintptr_t kRegion = std::uintptr_t{2} << 20;

}  // namespace

TEST(ObjectHeap, BlocksOfOneSizeLieSideBySideAndAGivenBlockIsTheNextTaken) {
    void* first = takeObjectBlock(40);
    void* second = takeObjectBlock(40);
    void* third = takeObjectBlock(33);  // rounds to the same size
    for (void* block : {first, second, third})
        EXPECT_EQ(address(block) % alignof(std::max_align_t), 0u);
    // Unless a new region began between them.
    if (address(first) / kRegion == address(second) / kRegion) {
        // 40 is rounded up to 48, a multiple of 16, so that is the distance between neighbours.
        EXPECT_EQ(address(second) - address(first), 48u);
    }

    // The block given back last is taken first, so first comes before second. 48 and 34 round to
    // the same size as 40 and may reuse them; 56 may not.
    giveObjectBlock(second, 40);
    giveObjectBlock(first, 40);
    EXPECT_EQ(takeObjectBlock(48), first);
    EXPECT_EQ(takeObjectBlock(34), second);
    void* other = takeObjectBlock(56);
    EXPECT_NE(other, first);
    EXPECT_NE(other, second);
    // Each goes back with the size of its latest taking, as a build with assertions compares the
    // exact bytes, not the rounded ones.
    giveObjectBlock(first, 48);
    giveObjectBlock(second, 34);
    giveObjectBlock(third, 33);
    giveObjectBlock(other, 56);
}

TEST(ObjectHeap, BlocksOfAllSizesKeepTheirContentsAcrossRegions) {
    struct Taken {
        unsigned char* block;
        std::size_t bytes;
    };
    std::vector<Taken> taken;
    // Over six megabytes in all, so that several regions fill, with blocks too large for a run among them.
    for (std::size_t i = 0; i < 6000; ++i) {
        // Sizes run from 1 to 5000 in a scattered order.
        const std::size_t bytes = 1 + (i * 37) % 5000;
        auto* block = static_cast<unsigned char*>(takeObjectBlock(bytes));
        std::memset(block, static_cast<int>(i % 251), bytes);
        taken.push_back({block, bytes});
        // Every third step swaps an earlier block for a new one of the same size, so reuse is
        // mixed with growth. It is filled with its own number again, as the memory may have held
        // something else.
        if (i % 3 == 0) {
            giveObjectBlock(taken[i / 2].block, taken[i / 2].bytes);
            taken[i / 2].block = static_cast<unsigned char*>(takeObjectBlock(taken[i / 2].bytes));
            std::memset(taken[i / 2].block, static_cast<int>((i / 2) % 251), taken[i / 2].bytes);
        }
    }
    for (std::size_t i = 0; i < taken.size(); ++i) {
        const auto expected = static_cast<unsigned char>(i % 251);
        const auto* block = taken[i].block;
        // Blocks that overlapped would spoil each other's first or last byte.
        ASSERT_EQ(block[0], expected) << i;
        ASSERT_EQ(block[taken[i].bytes - 1], expected) << i;
    }
    for (const Taken& each : taken)
        giveObjectBlock(each.block, each.bytes);
}

TEST(ObjectHeap, AContainerKeepsItsEntriesAsItGrows) {
    std::vector<int, ObjectAllocator<int>> values;
    for (int i = 0; i < 3000; ++i)
        values.push_back(i);  // NOLINT(performance-inefficient-vector-operation): the growth is what is tried
    // Shrinking moves the remaining 2000 values, 1000 to 2999, to a smaller block.
    values.erase(values.begin(), values.begin() + 1000);
    values.shrink_to_fit();
    ASSERT_EQ(values.size(), 2000u);
    EXPECT_EQ(values.front(), 1000);
    EXPECT_EQ(values.back(), 2999);
}

TEST(ObjectHeapDeathTest, ABlockGivenBackWrongStopsTheProgram) {
#ifdef NDEBUG
    GTEST_SKIP() << "only builds with assertions check the blocks";
#endif
    // Runs each death statement in a freshly started process, which suits the last case, where a
    // second thread is involved.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Through both doors: the objects' own, and the one that counted objects and containers take in every build.
    EXPECT_DEATH(giveObjectBlock(takeObjectBlock(40), 48), "a block taken with 40 bytes is given back with 48\n");
    // 40 and 48 above share a rounded size and are still told apart; here a large block is checked
    // in the same way.
    EXPECT_DEATH(giveObjectBlock(takeObjectBlock(5000), 4096), "a block taken with 5000 bytes is given back with 4096");
    EXPECT_DEATH(deleteObjectMemory(newObjectMemory(24), 16), "a block taken with 24 bytes is given back with 16");
    EXPECT_DEATH(
        {
            void* block = newObjectMemory(40);
            deleteObjectMemory(block, 40);
            deleteObjectMemory(block, 40);
        },
        "a block is given back that is not out");
    EXPECT_DEATH(
        {
            void* block = newObjectMemory(40);
            std::thread([block] { deleteObjectMemory(block, 40); }).join();
        },
        "a block is given back off the main thread");
}
