#include "progress/save_file.h"

#include <array>
#include <cstdint>
#include <ctime>

#include "engine/file.h"
#include "engine/lib.h"
#include "engine/logger.h"
#include "flow/game.h"

namespace {

constexpr int kMinTextSize = 2;
constexpr std::size_t kKeptUnreadableCopies = 3;
constexpr const char* kUnreadableMark = ".unreadable-";

// A name that sorts by time, as the newest copies are found by their names.
std::string localTimeText() {
    constexpr long long kMsPerSecond = 1000;
    const auto now = static_cast<std::time_t>(hxLib::getTimeMilliSec() / kMsPerSecond);
    std::tm local{};
    std::array<char, 32> text{};
    if (!localtime_r(&now, &local) || std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local) == 0) {
        return std::to_string(now);
    }
    return text.data();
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
    const std::string stamped = family + localTimeText();
    std::string aside = stamped;
    for (int repeat = 2; hxFile::isExistFile(aside); ++repeat) {
        aside = stamped + "-" + std::to_string(repeat);
    }
    if (!hxFile::renameFile(name, aside)) {
        hxLogger::log(LogLevel::Error, "%s cannot be read, nor moved aside; the next save replaces it", name.c_str());
        return;
    }
    hxLogger::log(LogLevel::Error, "%s cannot be read; it is kept as %s", name.c_str(), aside.c_str());

    const std::vector<std::string> copies = hxFile::findFiles(family);
    for (std::size_t i = 0; i + kKeptUnreadableCopies < copies.size(); ++i) {
        hxFile::deleteFile(copies[i]);
    }
}
