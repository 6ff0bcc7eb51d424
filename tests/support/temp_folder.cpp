/*
 * Makes a uniquely named folder under the system's temporary one, reads and writes whole files in
 * it, and removes it at the end.
 */
#include "support/temp_folder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

TempFolder::TempFolder() : m_path(fs::temp_directory_path() / "horde-test-XXXXXX") {
    // mkdtemp replaces the six X's in place, so m_path then holds the real name.
    if (!mkdtemp(m_path.data())) {
        std::perror("cannot make a temporary folder");
        std::abort();
    }
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports a failure there instead of throwing out of the
    // destructor.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

void TempFolder::write(const std::string& name, const std::string& bytes) const {
    const fs::path file = pathOf(name);
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string TempFolder::read(const std::string& name) const {
    std::ifstream file(pathOf(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}
