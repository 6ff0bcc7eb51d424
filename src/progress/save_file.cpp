#include "progress/save_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/file.h"
#include "engine/logger.h"
#include "flow/game.h"

namespace {

constexpr int kMinTextSize = 2;
constexpr std::size_t kKeptUnreadableCopies = 3;
constexpr const char* kUnreadableMark = ".unreadable-";

// A copy set aside, with the running number of its name. The copies that earlier versions named by the local time
// have none, and count as older than every numbered one.
struct SetAsideCopy {
    std::optional<unsigned long long> number;
    std::string name;

    auto operator<=>(const SetAsideCopy&) const = default;
};

std::vector<SetAsideCopy> findCopiesOldestFirst(const std::string& family) {
    std::vector<SetAsideCopy> copies;
    for (std::string& name : hxFile::findFiles(family)) {
        const std::string_view suffix = std::string_view(name).substr(family.size());
        unsigned long long number = 0;
        const auto [end, error] = std::from_chars(suffix.data(), suffix.data() + suffix.size(), number);
        const bool numbered = error == std::errc() && end == suffix.data() + suffix.size();
        copies.push_back({numbered ? std::optional(number) : std::nullopt, std::move(name)});
    }
    std::ranges::sort(copies);
    return copies;
}

// The bytes of `name` under a second name, all on the disk; false leaves no second file.
bool copyToDisk(const std::string& name, const std::string& copyName) {
    const std::optional<std::string> bytes = hxFile::getAppFileData(name);
    hxFile file;
    const bool copied = bytes && std::in_range<int>(bytes->size()) && file.wOpenF(copyName) &&
                        file.write(bytes->data(), static_cast<int>(bytes->size())) && file.flushToDisk() &&
                        file.close();
    if (!copied) {
        file.close();
        hxFile::deleteFile(copyName);
    }
    return copied;
}

bool writeToDisk(const std::string& name, const std::string& bytes) {
    hxFile file;
    if (!file.wOpenF(name)) {
        hxLogger::log(LogLevel::Error, "wopen fail!");
        return false;
    }
    return file.writeString(bytes) && file.flushToDisk() && file.close();
}

}  // namespace

void scrambleSaveData(std::span<char> bytes) {
    // Every save file depends on these bytes: they can never change.
    constexpr std::array<std::uint8_t, 15> SAVE_SCRAMBLE_TABLE = {0x9c, 0x41, 0xe7, 0x1b, 0xb2, 0x58, 0xd3, 0x86,
                                                                  0x2f, 0xfa, 0x65, 0xc9, 0x17, 0xae, 0x73};
    if (bytes.size() < SAVE_SCRAMBLE_TABLE.size()) return;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(bytes[i] ^ SAVE_SCRAMBLE_TABLE[i % SAVE_SCRAMBLE_TABLE.size()]);
    }
}

bool writeSaveFile(const std::string& name, const std::string& backupName, std::string text) {
    if (text.size() < kMinTextSize) {
        hxLogger::log(LogLevel::Error, "save file size small!!! %d", static_cast<int>(text.size()));
        return false;
    }
    scrambleSaveData(text);

    // Neither older file is touched before the new one is whole; from there on each step is one atomic rename.
    const std::string temporaryName = name + ".tmp";
    const bool saved = writeToDisk(temporaryName, text) &&
                       (!hxFile::isExistFile(name) || hxFile::renameFile(name, backupName)) &&
                       hxFile::renameFile(temporaryName, name);
    if (!saved) {
        hxFile::deleteFile(temporaryName);
        return false;
    }
    // The file is whole either way; only a power cut in the next moments could still bring the older one back.
    if (!hxFile::flushFolderToDisk(name)) hxLogger::log(LogLevel::Warn, "the save's folder was not flushed");
    return true;
}

std::optional<std::string> readSaveFile(const std::string& name) {
    if (!hxFile::isExistFile(name)) {
        hxGame::showDebugToast("loadGame not exist");
        return std::nullopt;
    }
    hxFile file;
    if (!file.rOpenF(name)) {
        hxGame::showDebugToast("loadGame open fail");
        return std::nullopt;
    }
    const int size = file.readInt();
    if (size < kMinTextSize) {
        hxLogger::log(LogLevel::Error, "load file size=1 so pass");
        hxGame::showDebugToast("loadGame ?? filesize=%d", size);
        return std::nullopt;
    }
    if (size > file.getRemainingSize()) {
        hxLogger::log(LogLevel::Error, "%s is shorter than the %d bytes it announces", name.c_str(), size);
        return std::nullopt;
    }

    std::string text(size, '\0');
    if (!file.read(text.data(), size)) return std::nullopt;
    scrambleSaveData(text);
    return text.substr(0, text.find('\0'));
}

void setUnreadableFileAside(const std::string& name) {
    if (!hxFile::isExistFile(name)) return;
    const std::string family = name + kUnreadableMark;
    const std::vector<SetAsideCopy> older = findCopiesOldestFirst(family);
    // The number goes on from the newest copy, so that a clock set back cannot make the new copy look old.
    unsigned long long number = older.empty() || !older.back().number ? 1 : *older.back().number + 1;
    std::string aside = family + std::to_string(number);
    while (hxFile::isExistFile(aside)) {
        aside = family + std::to_string(++number);
    }

    if (hxFile::renameFile(name, aside)) {
        hxLogger::log(LogLevel::Error, "%s cannot be read; it is kept as %s", name.c_str(), aside.c_str());
    } else if (copyToDisk(name, aside)) {
        hxLogger::log(LogLevel::Error, "%s cannot be read, nor moved aside; it is copied to %s", name.c_str(),
                      aside.c_str());
    } else {
        hxLogger::log(LogLevel::Error, "%s cannot be read, nor moved aside; the next save replaces it", name.c_str());
        return;
    }

    // The new copy is one of those kept whatever the others are called.
    for (std::size_t i = 0; i + kKeptUnreadableCopies <= older.size(); ++i) {
        hxFile::deleteFile(older[i].name);
    }
}
