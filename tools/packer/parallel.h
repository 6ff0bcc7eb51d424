// Spreads independent pieces of work over the processor's cores.
#pragma once

#include <cstddef>
#include <functional>

namespace packer {

// Calls work(0) to work(count - 1), in no particular order, and returns when all are done.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace packer
