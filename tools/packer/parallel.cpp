/*
 * Threads draw indices from one atomic counter, so whichever finishes early takes more, and the
 * calling thread works too.
 */
#include "packer/parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace packer {

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    const auto drain = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            work(index);
        }
    };

    const std::size_t workers = std::min<std::size_t>(std::thread::hardware_concurrency(), count);
    // Their destructors join, which makes the call wait for all work.
    std::vector<std::jthread> threads;
    for (std::size_t i = 1; i < workers; ++i) {
        threads.emplace_back(drain);
    }
    drain();
}

}  // namespace packer
