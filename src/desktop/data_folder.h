// The folder that holds everything of one installation. Only one running game may have it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "json/json.h"

namespace desktop {

class DataFolder {
public:
    // Creates and locks the folder. Null when that fails, with one line in `error`.
    static std::unique_ptr<DataFolder> open(const std::filesystem::path& path, std::string& error);

    // Takes over the descriptor that holds the lock; `open` makes it.
    DataFolder(std::filesystem::path path, int lock);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const std::filesystem::path& path() const { return m_path; }
    // Drawn at the first start.
    const std::string& installationId() const { return m_installationId; }

    // Small records of the host's own. A missing or damaged one reads as empty; writing replaces it in one step.
    json::Object read(const std::string& name) const;
    bool write(const std::string& name, const json::Object& record) const;

private:
    std::filesystem::path m_path;
    int m_lock;
    std::string m_installationId;
};

}  // namespace desktop
