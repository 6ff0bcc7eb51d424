// Room for the first few entries of a node-based container inside the object that owns it. A walk over a short list
// then stays on its owner's cache lines instead of visiting one scattered heap block per entry.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <new>

namespace platform {

/// `kCount` blocks of `kBytes` each. A request that is larger, or that comes when all are taken, goes to the heap.
/// Not copyable: what it hands out points into it.
template <std::size_t kBytes, std::size_t kCount>
class InlineSlots {
    static_assert(kCount <= 32);

public:
    InlineSlots() = default;
    InlineSlots(const InlineSlots&) = delete;
    InlineSlots& operator=(const InlineSlots&) = delete;

    void* take(std::size_t bytes) {
        if (bytes > kBytes || m_free == 0) return ::operator new(bytes);
        const int slot = std::countr_zero(m_free);
        m_free &= ~(std::uint32_t{1} << slot);
        return m_blocks[slot].bytes;
    }

    void give(void* block) {
        const auto* first = reinterpret_cast<const std::byte*>(m_blocks);
        const auto* given = static_cast<const std::byte*>(block);
        // Compared as integers: the block may come from the heap, and pointers into different objects don't order.
        const auto offset = reinterpret_cast<std::uintptr_t>(given) - reinterpret_cast<std::uintptr_t>(first);
        if (offset >= sizeof(m_blocks)) {
            ::operator delete(block);
            return;
        }
        m_free |= std::uint32_t{1} << (offset / sizeof(Block));
    }

    /// Asks for the blocks to be brought near, without reading them.
    void prefetch() const {
        for (std::size_t line = 0; line < sizeof(m_blocks); line += 64)
            __builtin_prefetch(reinterpret_cast<const std::byte*>(m_blocks) + line);
    }

private:
    struct Block {
        alignas(std::max_align_t) std::byte bytes[kBytes];
    };

    Block m_blocks[kCount];
    std::uint32_t m_free = kCount == 32 ? ~std::uint32_t{0} : (std::uint32_t{1} << kCount) - 1;
};

/// The allocator that a container uses to take its entries from `InlineSlots`.
template <class T, class Slots>
class InlineAllocator {
    static_assert(alignof(T) <= alignof(std::max_align_t), "the blocks and the heap align no further");

public:
    using value_type = T;

    explicit InlineAllocator(Slots& slots) : m_slots(&slots) {}
    template <class U>
    InlineAllocator(const InlineAllocator<U, Slots>& other) : m_slots(other.slots()) {}

    T* allocate(std::size_t count) { return static_cast<T*>(m_slots->take(count * sizeof(T))); }
    void deallocate(T* block, std::size_t /*count*/) { m_slots->give(block); }

    Slots* slots() const { return m_slots; }
    template <class U>
    bool operator==(const InlineAllocator<U, Slots>& other) const {
        return m_slots == other.slots();
    }

private:
    Slots* m_slots;
};

}  // namespace platform
