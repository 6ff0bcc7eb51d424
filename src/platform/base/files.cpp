/*
 * Resolves names to files by trying the search paths in the order they were added, then the
 * package folder. Nothing is cached: each lookup goes by the folders set at that moment, which all
 * callers share.
 */
#include "platform/base/files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path g_packageFolder;
std::vector<fs::path> g_searchPaths;
std::string g_writableFolder = "./";

bool isFile(const fs::path& path) {
    // Taking the error code keeps a failed query from throwing; it counts as no file.
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

}  // namespace

void Files::setPackageFolder(const std::string& folder) {
    g_packageFolder = folder;
}

void Files::addSearchPath(const std::string& folder) {
    // A folder added again keeps its first place in the order.
    if (std::ranges::find(g_searchPaths, fs::path(folder)) == g_searchPaths.end()) g_searchPaths.emplace_back(folder);
}

void Files::clearSearchPaths() {
    g_searchPaths.clear();
}

void Files::setWritableFolder(const std::string& folder) {
    g_writableFolder = folder.ends_with('/') ? folder : folder + '/';
}

const std::string& Files::writableFolder() {
    return g_writableFolder;
}

std::string Files::find(const std::string& name) {
    // Appending an absolute path replaces what stands before it, so those need no case of their own.
    for (const fs::path& folder : g_searchPaths) {
        if (const fs::path path = g_packageFolder / folder / name; isFile(path)) return path.lexically_normal();
    }
    const fs::path path = g_packageFolder / name;
    return isFile(path) ? path.lexically_normal().string() : std::string();
}

std::optional<std::string> Files::read(const std::string& name) {
    const std::ifstream file(find(name), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    // An empty file yields an empty text, not nullopt: inserting nothing sets the fail bit on
    // bytes, but its text can still be taken.
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

}  // namespace platform
