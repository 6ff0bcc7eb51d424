// Where the scene's objects live. A frame of a large battle walks some fourteen thousand nodes and their actions;
// from the general heap they would lie scattered over many small pages among strings and buffers, and the waits for
// address translation alone would grow faster than the field. Here blocks of one size lie side by side on large pages.
#pragma once

#include <cstddef>
#include <new>

namespace platform {

/// A block of at least `bytes`, aligned as the general heap aligns. Blocks up to a few kilobytes come from runs of
/// blocks of one size, on pages that the kernel is asked to make large; the memory is kept for later blocks of the
/// same size and never returned. Larger blocks come from the general heap. Main thread only, like the objects.
void* takeObjectBlock(std::size_t bytes);
/// Takes back a block from `takeObjectBlock`, with the size it was asked for.
void giveObjectBlock(void* block, std::size_t bytes) noexcept;

/// The memory of a counted object or of an objects' container: a block of the objects' heap, or, in the address
/// checker's builds, of the general heap, which it watches. Builds with assertions stop the program when a block is
/// given back with another size than it was taken with, or off the main thread.
void* newObjectMemory(std::size_t bytes);
void deleteObjectMemory(void* block, std::size_t bytes) noexcept;

/// The allocator of a container that a frame walks with the objects, such as a node's children.
template <class T>
class ObjectAllocator {
    static_assert(alignof(T) <= alignof(std::max_align_t), "the blocks align no further than the heap's");

    // NOLINTNEXTLINE(bugprone-sizeof-expression): entries are often pointers, whose size is the one wanted.
    static constexpr std::size_t kEntryBytes = sizeof(T);

public:
    using value_type = T;

    ObjectAllocator() = default;
    template <class U>
    ObjectAllocator(const ObjectAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        if (count > static_cast<std::size_t>(-1) / kEntryBytes) throw std::bad_array_new_length();
        return static_cast<T*>(newObjectMemory(count * kEntryBytes));
    }
    void deallocate(T* block, std::size_t count) noexcept { deleteObjectMemory(block, count * kEntryBytes); }

    friend bool operator==(const ObjectAllocator&, const ObjectAllocator&) { return true; }
};

}  // namespace platform
