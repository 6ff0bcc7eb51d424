#include "platform/base/object_heap.h"

#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>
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

// The address checker watches only the general heap's blocks, so its builds keep the objects there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kObjectsOnTheirOwnHeap = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kObjectsOnTheirOwnHeap = false;
#else
constexpr bool kObjectsOnTheirOwnHeap = true;
#endif
#else
constexpr bool kObjectsOnTheirOwnHeap = true;
#endif

#ifndef NDEBUG
// Builds with assertions keep the size of every block that is out, on whichever heap, and stop the program at the
// first block that comes back with another size or on another thread: on the objects' heap it would join the wrong
// run, or race with the main thread for the same one.
std::unordered_map<const void*, std::size_t>& blocksOut() {
    static auto* sizes = new std::unordered_map<const void*, std::size_t>;  // never destroyed, like the runs
    return *sizes;
}

[[noreturn]] void stop(const char* message) {
    std::fputs(message, stderr);
    std::abort();
}

void checkMainThread(const char* message) {
    static thread_local const bool onMainThread = gettid() == getpid();
    if (!onMainThread) stop(message);
}

void noteTaken(const void* block, std::size_t bytes) {
    checkMainThread("objects' heap: a block is taken off the main thread\n");
    blocksOut()[block] = bytes;
}

void noteGiven(const void* block, std::size_t bytes) noexcept {
    checkMainThread("objects' heap: a block is given back off the main thread\n");
    const auto found = blocksOut().find(block);
    if (found == blocksOut().end()) stop("objects' heap: a block is given back that is not out\n");
    if (found->second != bytes) {
        std::fprintf(stderr, "objects' heap: a block taken with %zu bytes is given back with %zu\n", found->second,
                     bytes);
        std::abort();
    }
    blocksOut().erase(found);
}
#else
void noteTaken(const void*, std::size_t) {}
void noteGiven(const void*, std::size_t) noexcept {}
#endif

void* takeFromRuns(std::size_t bytes) {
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

void giveToRuns(void* block, std::size_t bytes) noexcept {
    if (bytes == 0 || bytes > kLargestRun) {
        ::operator delete(block);
        return;
    }
    Runs& shared = runs();
    const std::size_t run = runOf(bytes);
    shared.free[run] = new (block) FreeBlock{shared.free[run]};
}

}  // namespace

void* takeObjectBlock(std::size_t bytes) {
    void* block = takeFromRuns(bytes);
    noteTaken(block, bytes);
    return block;
}

void giveObjectBlock(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    noteGiven(block, bytes);
    giveToRuns(block, bytes);
}

void* newObjectMemory(std::size_t bytes) {
    if constexpr (kObjectsOnTheirOwnHeap) return takeObjectBlock(bytes);
    void* block = ::operator new(bytes);
    noteTaken(block, bytes);
    return block;
}

void deleteObjectMemory(void* block, std::size_t bytes) noexcept {
    if constexpr (kObjectsOnTheirOwnHeap) {
        giveObjectBlock(block, bytes);
    } else if (block) {
        noteGiven(block, bytes);
        ::operator delete(block);
    }
}

}  // namespace platform
