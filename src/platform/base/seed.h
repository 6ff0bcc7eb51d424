#pragma once

#include <cstdint>

namespace platform {

/// The one source of seeds for random generators. It follows the clock unless a `FixedSeeds` lives.
std::uint32_t nextSeed();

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

    std::uint64_t m_state;
    FixedSeeds* m_outer;
};

}  // namespace platform
