/*
 * Tests a small store of fixed blocks that falls back on the heap, first by taking blocks directly
 * and then through the allocator of a std::list.
 */
#include "platform/base/inline_slots.h"

#include <gmock/gmock.h>

#include <list>
#include <numeric>

using namespace platform;

namespace {

using Slots = InlineSlots<32, 2>;

// The blocks are part of the object itself, so an address within its bytes tells them from heap
// memory.
bool isInside(const Slots& slots, const void* block) {
    const auto* first = reinterpret_cast<const char*>(&slots);
    const auto* given = static_cast<const char*>(block);
    return given >= first && given < first + sizeof(slots);
}

}  // namespace

TEST(InlineSlots, LendsItsOwnBlocksFirstAndTheHeapOnceTheyAreTakenOrTooSmall) {
    Slots slots;
    void* first = slots.take(24);
    void* second = slots.take(32);
    // Small enough, but both blocks are out; the next is one byte too large for a block.
    void* third = slots.take(16);
    void* large = slots.take(33);
    EXPECT_TRUE(isInside(slots, first));
    EXPECT_TRUE(isInside(slots, second));
    EXPECT_NE(first, second);
    EXPECT_FALSE(isInside(slots, third));
    EXPECT_FALSE(isInside(slots, large));

    // A block given back is lent again; the heap's go back to the heap.
    slots.give(first);
    slots.give(third);
    slots.give(large);
    // The second block is still out, so the first is the one to lend.
    EXPECT_EQ(slots.take(8), first);
    slots.give(first);
    slots.give(second);
}

TEST(InlineSlots, AListKeepsItsOrderAcrossTheEdgeOfTheBlocks) {
    // Declared before the list, which gives its nodes back when it is destroyed. With three blocks
    // for ten nodes, at least seven come from the heap.
    InlineSlots<64, 3> slots;
    std::list<int, InlineAllocator<int, InlineSlots<64, 3>>> list{InlineAllocator<int, InlineSlots<64, 3>>(slots)};
    for (int i = 0; i < 10; ++i)
        list.push_back(i);
    list.remove_if([](int value) { return value % 3 == 0; });
    list.push_front(-1);
    list.push_back(10);
    EXPECT_THAT(list, testing::ElementsAre(-1, 1, 2, 4, 5, 7, 8, 10));
    EXPECT_EQ(std::accumulate(list.begin(), list.end(), 0), 36);
}
