// The game's access to files: the player's private storage by bare file name, and the read-only assets under the
// resource root. An object holds one open private file and reads or writes little-endian values.
#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <vector>

class hxFile {
public:
    hxFile() = default;
    hxFile(const hxFile&) = delete;
    hxFile& operator=(const hxFile&) = delete;
    ~hxFile();

    static void getRealPath(const std::string& name, std::string& out);
    static void getResourcePath(const std::string& name, std::string& out);
    static void setResourceRootPath(const std::string& path);
    static const std::string& getResourceRootPath();
    static std::string getFileExtension(const std::string& name);
    static bool isExistPath(const std::string& path);
    static bool isDirectoryByPath(const std::string& path);

    // Private storage, by name.
    static bool isExistFile(const std::string& name);
    static bool deleteFile(const std::string& name);
    // Replaces an existing file.
    static bool renameFile(const std::string& from, const std::string& to);
    // Waits until the folder that holds `name` lists it as it is now, so that a rename outlives a power cut.
    static bool flushFolderToDisk(const std::string& name);
    static bool createDummyFile(const std::string& name);
    // The names of the private files that begin with `prefix`, in byte order.
    static std::vector<std::string> findFiles(const std::string& prefix);

    // Whole files; nothing when they cannot be read.
    static std::optional<std::string> getFileData(const std::string& path);
    static std::optional<std::string> getAppFileData(const std::string& name);
    // A text asset, up to its first NUL: by its name under the resource root, or by a path that includes the root.
    // Assets come from the host's reader, or from the file search paths when the host offers none. `size` becomes
    // the asset's size as its source reports it, a NUL and what follows included; it is left alone on a failure.
    static std::optional<std::string> getResourceFileData(const std::string& name);
    static std::optional<std::string> getResourceFileData(const std::string& name, int& size);
    static std::optional<std::string> getAssetData(const std::string& path);
    static std::optional<std::string> getAssetData(const std::string& path, int& size);
    static bool isExistResourceFile(const std::string& name);

    bool wOpenF(const std::string& name);
    bool rOpenF(const std::string& name, const std::string& mode = "rb");
    bool seek(int offset, int whence);
    // The number of bytes between the position and the end, to check a stored length against.
    long long getRemainingSize() const;
    // Waits until what was written is on the disk itself, where a power cut cannot undo it.
    bool flushToDisk();
    // Whether everything written was accepted, the final flush included; true when nothing is open.
    bool close();

    // Each answers 1 when the whole value went through, else 0.
    int write(const void* data, int size);
    int writeInt(int value);
    int writeFloat(float value);
    int writeDouble(double value);
    int writeBool(bool value);
    int writeString(const std::string& text);
    int read(void* buffer, int size);

    // A value that the file ends in reads as 0.
    signed char readByte();
    int readInt();
    float readFloat();
    double readDouble();
    bool readBool();
    // Empty when the stored length is negative or beyond the end of the file.
    void readString(std::string& out);
    // Reads one word; 1 when there was one, else EOF.
    int readLine(std::string& out);

    // Copies the line at `source`, without its LF or CR LF, and returns the start of the next one; null at the end of
    // the text. A line too long for a fixed destination is cut.
    static const char* readLine(const char* source, std::string& destination);
    static const char* readLine(const char* source, std::span<char> destination);

private:
    bool open(const std::string& path, const char* mode);
    template <typename T>
    T readValue();

    static std::string m_resourceRootPath;

    std::FILE* m_file = nullptr;
    bool m_writeFailed = false;
};
