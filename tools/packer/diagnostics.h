// Collects what is wrong with the content, so that one run reports every fault and not only the first.
#pragma once

#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace packer {

// Safe to use from several threads at once.
class Diagnostics {
public:
    void error(const std::filesystem::path& file, std::string_view reason);
    void error(const std::filesystem::path& file, int line, std::string_view reason);

    bool failed() const;
    // One "file: reason" or "file:line: reason" line for each distinct fault, sorted.
    std::vector<std::string> messages() const;

private:
    mutable std::mutex m_mutex;
    std::set<std::string> m_messages;
};

}  // namespace packer
