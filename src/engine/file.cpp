/*
 * Turns bare names into paths, answers questions about files and folders, and moves binary values
 * through one stdio handle per object. Private names are resolved by the host; asset names get the
 * shared resource root in front and are looked up in the host's reader first, then through
 * platform::Files. Both ways of opening end in open(), typed values pass through write() or
 * read(), and a refused write is remembered until close() reports it. The result of close()
 * therefore tells whether a written file is whole.
 */
#include "engine/file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string_view>
#include <utility>

#include "engine/logger.h"
#include "online/jni/android_file.h"
#include "platform/base/files.h"

static_assert(std::endian::native == std::endian::little, "values are stored in the byte order of the device");

namespace {

std::string realPathOf(const std::string& name) {
    std::string path;
    hxFile::getRealPath(name, path);
    return path;
}

std::string resourcePathOf(const std::string& name) {
    std::string path;
    hxFile::getResourcePath(name, path);
    return path;
}

void cutAtNul(std::string& text) {
    text.resize(std::strlen(text.c_str()));
}

// Only an empty rest gives null: a last line without LF is still delivered and the next call ends
// the walk, while "a\n" yields one line and no empty second one.
const char* findLine(const char* source, std::string_view& line) {
    if (*source == '\0') return nullptr;
    line = {source, std::strcspn(source, "\n")};
    const char* next = source + line.size();
    if (*next == '\n') {
        ++next;
        if (line.ends_with('\r')) line.remove_suffix(1);
    }
    for (const char c : line) {
        if (c == '\r') hxLogger::log(LogLevel::Error, "what the fuck!");
    }
    return next;
}

}  // namespace

std::string hxFile::m_resourceRootPath;

hxFile::~hxFile() {
    close();
}

void hxFile::getRealPath(const std::string& name, std::string& out) {
    jni_getRealPath(name, out);
}

void hxFile::getResourcePath(const std::string& name, std::string& out) {
    // With no root set the name goes through unchanged; a slash put in front would make it an
    // absolute path.
    out = m_resourceRootPath.empty() ? name : m_resourceRootPath + "/" + name;
}

void hxFile::setResourceRootPath(const std::string& path) {
    m_resourceRootPath = path;
}

const std::string& hxFile::getResourceRootPath() {
    return m_resourceRootPath;
}

std::string hxFile::getFileExtension(const std::string& name) {
    // Without a dot rfind gives npos, and npos + 1 wraps to 0, so "data" comes back whole, while
    // "a.tar.gz" gives "gz".
    return name.substr(name.rfind('.') + 1);
}

bool hxFile::isExistPath(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

bool hxFile::isDirectoryByPath(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

bool hxFile::isExistFile(const std::string& name) {
    return isExistPath(realPathOf(name));
}

bool hxFile::deleteFile(const std::string& name) {
    return std::remove(realPathOf(name).c_str()) == 0;
}

bool hxFile::renameFile(const std::string& from, const std::string& to) {
    return std::rename(realPathOf(from).c_str(), realPathOf(to).c_str()) == 0;
}

bool hxFile::flushFolderToDisk(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(realPathOf(name)).parent_path();
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool flushed = fsync(descriptor) == 0;
    ::close(descriptor);
    return flushed;
}

bool hxFile::createDummyFile(const std::string& name) {
    hxFile file;
    return file.wOpenF(name) && file.close();
}

std::vector<std::string> hxFile::findFiles(const std::string& prefix) {
    // The folder comes from the resolved path, but file names are compared with the prefix as
    // given, so a prefix that contains a slash matches nothing.
    const std::filesystem::path folder = std::filesystem::path(realPathOf(prefix)).parent_path();
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder.empty() ? "." : folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::string name = entry->path().filename().string();
        if (name.starts_with(prefix)) names.push_back(std::move(name));
    }
    std::ranges::sort(names);
    return names;
}

std::optional<std::string> hxFile::getFileData(const std::string& path) {
    hxFile file;
    if (!file.open(path, "rb")) return std::nullopt;
    std::string data(file.getRemainingSize(), '\0');
    // An empty file succeeds, since 0 bytes read equals its size of 0, and gives an empty string
    // rather than nullopt.
    if (std::fread(data.data(), 1, data.size(), file.m_file) != data.size()) return std::nullopt;
    return data;
}

std::optional<std::string> hxFile::getAppFileData(const std::string& name) {
    return getFileData(realPathOf(name));
}

std::optional<std::string> hxFile::getResourceFileData(const std::string& name) {
    int size = 0;
    return getResourceFileData(name, size);
}

std::optional<std::string> hxFile::getResourceFileData(const std::string& name, int& size) {
    return getAssetData(resourcePathOf(name), size);
}

std::optional<std::string> hxFile::getAssetData(const std::string& path) {
    int size = 0;
    return getAssetData(path, size);
}

std::optional<std::string> hxFile::getAssetData(const std::string& path, int& size) {
    if (const auto asset = getAssetsFile(path)) {
        // The host's reader tells the size of the asset it read last.
        size = getAssetFileSize();
        return asset.get();
    }

    std::optional<std::string> text = platform::Files::read(path);
    if (!text) return std::nullopt;
    // Measured before the cut below, so that it still counts the NUL and what follows.
    size = static_cast<int>(std::min<std::size_t>(text->size(), std::numeric_limits<int>::max()));
    cutAtNul(*text);
    return text;
}

bool hxFile::isExistResourceFile(const std::string& name) {
    const std::string path = resourcePathOf(name);
    return isExistAssetFile(path) || !platform::Files::find(path).empty();
}

bool hxFile::wOpenF(const std::string& name) {
    return open(realPathOf(name), "wb");
}

bool hxFile::rOpenF(const std::string& name, const std::string& mode) {
    return open(realPathOf(name), mode.c_str());
}

bool hxFile::open(const std::string& path, const char* mode) {
    // Leaves m_file null for the failure paths and clears a write failure that belonged to the
    // previous file.
    close();
    // A directory would open for reading, and then claim an absurd size.
    if (!isDirectoryByPath(path)) m_file = std::fopen(path.c_str(), mode);
    return m_file != nullptr;
}

bool hxFile::seek(int offset, int whence) {
    return m_file && std::fseek(m_file, offset, whence) == 0;
}

// Measures by seeking to the end and back, so the caller's position survives; a position beyond
// the end counts as 0.
long long hxFile::getRemainingSize() const {
    if (!m_file) return 0;
    const long position = std::ftell(m_file);
    std::fseek(m_file, 0, SEEK_END);
    const long end = std::ftell(m_file);
    std::fseek(m_file, position, SEEK_SET);
    return std::max(end - position, 0L);
}

bool hxFile::flushToDisk() {
    // The order matters: fflush hands stdio's buffer to the system, and fsync writes out only what
    // the system already holds.
    return m_file && std::fflush(m_file) == 0 && fsync(fileno(m_file)) == 0;
}

bool hxFile::close() {
    if (!m_file) return true;
    const bool flushed = std::fclose(std::exchange(m_file, nullptr)) == 0;
    // The exchange stands on the left so that the flag is reset even when fclose fails; behind a
    // false `flushed` it would be skipped and spoil the next file's result.
    return !std::exchange(m_writeFailed, false) && flushed;
}

int hxFile::write(const void* data, int size) {
    if (!m_file || size < 0) return 0;
    // The block is passed as one item, so a partial write counts as a failure. fwrite returns 0
    // for a size of 0, which is why an empty value is accepted before the call.
    if (size == 0 || std::fwrite(data, size, 1, m_file) == 1) return 1;
    m_writeFailed = true;
    return 0;
}

int hxFile::writeInt(int value) {
    return write(&value, sizeof value);
}

int hxFile::writeFloat(float value) {
    return write(&value, sizeof value);
}

int hxFile::writeDouble(double value) {
    return write(&value, sizeof value);
}

int hxFile::writeBool(bool value) {
    const char byte = value ? 1 : 0;
    return write(&byte, sizeof byte);
}

int hxFile::writeString(const std::string& text) {
    const int size = static_cast<int>(text.size());
    // The length goes first as an int, the layout readString expects: "abc" takes 4 + 3 bytes.
    return writeInt(size) && write(text.data(), size);
}

int hxFile::read(void* buffer, int size) {
    if (!m_file || size < 0) return 0;
    return size == 0 || std::fread(buffer, size, 1, m_file) == 1;
}

template <typename T>
T hxFile::readValue() {
    T value{};
    // A short read may already have filled some bytes of `value`, hence the fresh zero.
    return read(&value, sizeof value) ? value : T{};
}

signed char hxFile::readByte() {
    return readValue<signed char>();
}

int hxFile::readInt() {
    return readValue<int>();
}

float hxFile::readFloat() {
    return readValue<float>();
}

double hxFile::readDouble() {
    return readValue<double>();
}

bool hxFile::readBool() {
    return readByte() != 0;
}

void hxFile::readString(std::string& out) {
    out.clear();
    const int size = readInt();
    // Checked before resize, so that a damaged length cannot demand a huge allocation: 500 with 20
    // bytes left gives an empty string and leaves the position just after the length.
    if (size < 0 || size > getRemainingSize()) return;
    out.resize(size);
    if (!read(out.data(), size)) out.clear();
    cutAtNul(out);
}

int hxFile::readLine(std::string& out) {
    std::array<char, 1024> word{};
    // The width keeps one of the 1024 bytes for the NUL; a longer word arrives in pieces over
    // several calls. The space after %s also consumes the whitespace behind the word.
    const int result = m_file ? std::fscanf(m_file, "%1023s ", word.data()) : EOF;
    if (result == 1) out = word.data();
    return result;
}

const char* hxFile::readLine(const char* source, std::string& destination) {
    std::string_view line;
    const char* next = findLine(source, line);
    destination = line;
    return next;
}

const char* hxFile::readLine(const char* source, std::span<char> destination) {
    std::string_view line;
    const char* next = findLine(source, line);
    // One place is kept for the NUL, so "hello" in 4 chars becomes "hel"; the rest is lost, as
    // `next` is already past the whole line. An empty span would make size() - 1 wrap.
    if (!destination.empty()) destination[line.copy(destination.data(), destination.size() - 1)] = '\0';
    return next;
}
