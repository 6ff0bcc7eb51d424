#pragma once

namespace platform {

/// Where text stands in an area that is larger than it.
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

}  // namespace platform
