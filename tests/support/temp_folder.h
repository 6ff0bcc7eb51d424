#pragma once

#include <string>

/// A fresh folder that is removed, with all it holds, when this object goes.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    /// Without a final slash.
    const std::string& path() const { return m_path; }
    std::string pathOf(const std::string& name) const { return m_path + "/" + name; }

    /// Creates the folders that the name leads through.
    void write(const std::string& name, const std::string& bytes) const;
    /// Empty for a missing file.
    std::string read(const std::string& name) const;

private:
    std::string m_path;
};
