/*
 * Reads and writes whole files as raw bytes and lists folders, passing read and write failures to
 * the diagnostics and telling the caller through the result.
 */
#include "packer/files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "packer/diagnostics.h"

namespace fs = std::filesystem;

namespace packer {

std::optional<std::string> readFile(const fs::path& path, Diagnostics& diagnostics) {
    std::error_code error;
    std::ifstream stream(path, std::ios::binary);
    // On some systems a folder can be opened as a stream, so the kind of file is checked as well.
    if (!stream || !fs::is_regular_file(path, error)) {
        diagnostics.error(path, "cannot be read");
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

bool writeFile(const fs::path& path, std::string_view bytes, Diagnostics& diagnostics) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);

    // The temporary file sits beside its target, so the rename stays within one folder.
    const fs::path unfinished = path.string() + ".part";
    std::ofstream stream(unfinished, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closing flushes what is still buffered; a full disk may show only now, so the stream is
    // tested afterwards.
    stream.close();
    if (stream) fs::rename(unfinished, path, error);
    if (!stream || error) {
        fs::remove(unfinished, error);
        diagnostics.error(path, "cannot be written");
        return false;
    }
    return true;
}

std::vector<fs::path> findFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> found;
    std::error_code error;
    // With an error code, a missing folder gives the end iterator instead of an exception.
    for (fs::recursive_directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        if (entry->path().extension() == extension) found.push_back(entry->path());
    }
    std::ranges::sort(found);
    return found;
}

}  // namespace packer
