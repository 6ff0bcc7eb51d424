// horde-fuzz --target=NAME CORPUS [libFuzzer's options]. A corpus folder that is missing is made, and given the seeds.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "fuzz/fuzz_target.h"

namespace {

constexpr std::string_view kTargetOption = "--target=";

std::unique_ptr<FuzzTarget> g_target;

void sow(const std::filesystem::path& corpus) {
    const std::vector<std::string> seeds = g_target->seeds();
    std::filesystem::create_directories(corpus);
    int count = 0;
    for (const std::string& seed : seeds) {
        std::ofstream(corpus / ("seed-" + std::to_string(++count)), std::ios::binary) << seed;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::vector<std::string_view> args(*argv, *argv + *argc);
    if (args.size() > 2 && args[1].starts_with(kTargetOption)) {
        g_target = FuzzTarget::make(args[1].substr(kTargetOption.size()));
    }
    if (!g_target) {
        std::fputs("usage: horde-fuzz --target=NAME CORPUS_OR_INPUT [OPTIONS]\n", stderr);
        std::exit(2);
    }
    // Registered now, so that the game goes before the statics that it has brought to life.
    std::atexit([] { g_target.reset(); });
    if (!std::filesystem::exists(args[2])) sow(args[2]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    g_target->run(std::string(data, data + size));
    return 0;
}
