// What the local server needs from whoever runs it.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace local_server {

/// The functions are called on the server's threads, one call at a time.
struct Config {
    std::filesystem::path databaseFile;
    std::string scrambleKey;
    /// Seconds since the epoch.
    std::function<long long()> clock;
    std::function<void(const std::string&)> logError;
};

}  // namespace local_server
