#pragma once

#include <optional>
#include <string>

namespace platform {

/// Finds the game's read-only content, and the folder in which it may write.
struct Files {
    /// The folder that relative names and search paths start from: the one that holds "res".
    static void setPackageFolder(const std::string& folder);
    /// Adds a folder in which relative names are tried before the package folder itself. Twice is harmless.
    static void addSearchPath(const std::string& folder);
    static void clearSearchPaths();

    static void setWritableFolder(const std::string& folder);
    /// Ends with a slash.
    static const std::string& writableFolder();

    /// The full path of an existing file, or an empty text.
    static std::string find(const std::string& name);
    /// The bytes of the file that `find` gives.
    static std::optional<std::string> read(const std::string& name);
};

}  // namespace platform
