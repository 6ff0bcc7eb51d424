#pragma once

#include <cstdint>

namespace platform {

/// The one source of seeds for random generators. It follows the clock unless a `FixedSeeds` lives.
std::uint32_t nextSeed();

/// The seed of the game's own random stream: the wall clock's seconds, or the next seed of a living `FixedSeeds`.
std::uint32_t clockSeed();

/// Makes `nextSeed` give a repeatable series for as long as it lives. One made while another lives stands in for it
/// until it goes.
class FixedSeeds {
public:
    explicit FixedSeeds(std::uint64_t seed);
    FixedSeeds(const FixedSeeds&) = delete;
    FixedSeeds& operator=(const FixedSeeds&) = delete;
    ~FixedSeeds();

private:
    friend std::uint32_t nextSeed();
    friend std::uint32_t clockSeed();

    std::uint64_t m_state;
    FixedSeeds* m_outer;
};

}  // namespace platform
