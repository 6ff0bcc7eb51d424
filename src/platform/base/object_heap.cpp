#include "platform/base/object_heap.h"

#include <sys/mman.h>

#include <array>
#include <cstdint>
#include <utility>

namespace platform {
namespace {

constexpr std::size_t kGrain = alignof(std::max_align_t);
constexpr std::size_t kLargestRun = 4096;
constexpr std::size_t kRegionBytes = std::size_t{2} << 20;  // one large page of this processor

struct FreeBlock {
    FreeBlock* next;
};

struct Runs {
    std::array<FreeBlock*, kLargestRun / kGrain> free{};
    std::byte* next = nullptr;  // the untouched rest of the newest region
    std::byte* end = nullptr;
};

// Never destroyed: objects may still be let go while the program's statics are torn down.
Runs& runs() {
    static auto* shared = new Runs;
    return *shared;
}

std::size_t runOf(std::size_t bytes) {
    return (bytes + kGrain - 1) / kGrain - 1;
}

// Aligned to its size, so that the kernel can back the whole region with one large page.
std::byte* mapRegion() {
    void* mapped = mmap(nullptr, 2 * kRegionBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + kRegionBytes - 1) & ~(kRegionBytes - 1);
    const std::uintptr_t end = aligned + kRegionBytes;
    if (aligned > start) munmap(mapped, aligned - start);
    munmap(reinterpret_cast<void*>(end), start + 2 * kRegionBytes - end);
    auto* region = reinterpret_cast<std::byte*>(aligned);
    madvise(region, kRegionBytes, MADV_HUGEPAGE);  // advice only: a kernel that declines gives small pages
    return region;
}

}  // namespace

void* takeObjectBlock(std::size_t bytes) {
    if (bytes == 0 || bytes > kLargestRun) return ::operator new(bytes);
    Runs& shared = runs();
    const std::size_t run = runOf(bytes);
    if (FreeBlock* block = shared.free[run]) {
        shared.free[run] = block->next;
        return block;
    }
    const std::size_t rounded = (run + 1) * kGrain;
    // What is left of a region too small for this block stays unused; it is less than a run's largest block.
    if (static_cast<std::size_t>(shared.end - shared.next) < rounded) {
        shared.next = mapRegion();
        shared.end = shared.next + kRegionBytes;
    }
    return std::exchange(shared.next, shared.next + rounded);
}

void giveObjectBlock(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    if (bytes == 0 || bytes > kLargestRun) {
        ::operator delete(block);
        return;
    }
    Runs& shared = runs();
    const std::size_t run = runOf(bytes);
    shared.free[run] = new (block) FreeBlock{shared.free[run]};
}

}  // namespace platform
