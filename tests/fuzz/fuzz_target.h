// One way in which bytes from outside reach the game. The fuzzer feeds it mutations, and the tests feed it the seeds
// and every input that once did harm. It fails by crashing, or by tripping a sanitizer.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/test_environment.h"

namespace platform {
class Node;
}  // namespace platform

class FuzzTarget {
public:
    static constexpr std::array<std::string_view, 6> kNames{"save",  "reply",         "request",
                                                            "sheet", "resource_list", "tile_map"};

    /// Null for an unknown name.
    static std::unique_ptr<FuzzTarget> make(std::string_view name);

    virtual ~FuzzTarget() = default;

    /// Sound inputs, made from what the game uses today, for the mutations to start from.
    virtual std::vector<std::string> seeds() = 0;
    /// No mutation survives a cipher or a checksum, so the input is tried twice: as the raw bytes, and as the text
    /// within a sound envelope.
    virtual void run(const std::string& input) = 0;

protected:
    /// The package is a copy of the packed content, which a target may write over.
    FuzzTarget();

    /// With no window, which still works out every quad.
    static void draw(platform::Node& root);

    TestEnvironment env;
};
