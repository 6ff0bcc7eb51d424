// Keeps the fuzzer's targets working, and what it has found mended. Most of those faults show only under the
// sanitizers.

#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz/fuzz_target.h"
#include "platform/base/files.h"

namespace {

using Replay = testing::TestWithParam<std::string_view>;

TEST_P(Replay, SeedsAndOldFindingsDoNoHarm) {
    const std::unique_ptr<FuzzTarget> target = FuzzTarget::make(GetParam());
    const std::vector<std::string> seeds = target->seeds();
    ASSERT_FALSE(seeds.empty());
    for (const std::string& seed : seeds) {
        target->run(seed);
    }
    for (const auto& entry : std::filesystem::directory_iterator(HORDE_TESTS_DIR "/fuzz/cases")) {
        if (entry.path().extension().string().substr(1) != GetParam()) continue;
        std::printf("%s\n", entry.path().filename().c_str());
        target->run(platform::Files::read(entry.path()).value());
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, Replay, testing::ValuesIn(FuzzTarget::kNames),
                         [](const auto& test) { return std::string(test.param); });

}  // namespace
