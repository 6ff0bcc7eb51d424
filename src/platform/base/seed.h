#pragma once

#include <cstdint>

namespace platform {

/// The one source of seeds for random generators. It follows the clock unless a `FixedSeeds` lives.
std::uint32_t nextSeed();

/// Makes `nextSeed` give a repeatable series for as long as it lives.
class FixedSeeds {
public:
    explicit FixedSeeds(std::uint64_t seed);
    FixedSeeds(const FixedSeeds&) = delete;
    FixedSeeds& operator=(const FixedSeeds&) = delete;
    ~FixedSeeds();

private:
    friend std::uint32_t nextSeed();

    std::uint64_t m_state;
};

}  // namespace platform
