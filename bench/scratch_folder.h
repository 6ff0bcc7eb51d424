// An empty data folder that is removed with the object.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

struct ScratchFolder {
    ScratchFolder() { std::filesystem::create_directories(path); }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    const std::filesystem::path path = std::filesystem::path(HORDE_BUILD_DIR) / ("bench-" + std::to_string(getpid()));
};
