/*
 * Derives seeds by stepping a 64-bit counter and mixing its bits. The counter belongs to the
 * innermost living `FixedSeeds`, or else starts at the wall clock.
 */
#include "platform/base/seed.h"

#include "platform/base/clock.h"

namespace platform {
namespace {

FixedSeeds* g_fixedSeeds = nullptr;

/// Counts on, and stirs the count so that neighbouring states give unrelated seeds.
std::uint32_t advance(std::uint64_t& state) {
    // The step is odd, so the state passes through all 64-bit values before it repeats.
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>(bits >> 32);
}

}  // namespace

std::uint32_t nextSeed() {
    if (g_fixedSeeds) return advance(g_fixedSeeds->m_state);
    // The clock is read once; later calls in the same millisecond still get a new state.
    static auto state = static_cast<std::uint64_t>(Clock::wallMs());
    return advance(state);
}

std::uint32_t clockSeed() {
    constexpr long long kMsPerSecond = 1000;
    if (g_fixedSeeds) return advance(g_fixedSeeds->m_state);
    // Without fixed seeds, calls within one second give the same seed.
    return static_cast<std::uint32_t>(Clock::wallMs() / kMsPerSecond);
}

FixedSeeds::FixedSeeds(std::uint64_t seed) : m_state(seed), m_outer(g_fixedSeeds) {
    g_fixedSeeds = this;
}

FixedSeeds::~FixedSeeds() {
    // Nested objects must go in reverse order of their making, or this restores the wrong one.
    g_fixedSeeds = m_outer;
}

}  // namespace platform
