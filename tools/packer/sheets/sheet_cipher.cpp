/*
 * Runs the settings file through ini_parse, which hands each entry to takeEntry. The Reading that
 * they share starts with the default key and vector, so an entry that is absent leaves its default
 * in place. The cipher is returned when the whole file has parsed without a fault.
 */
#include "packer/sheets/sheet_cipher.h"

#include <ini.h>

#include <cstring>

#include "packer/diagnostics.h"

namespace packer {
namespace {

struct Reading {
    SheetCipher cipher;
    std::string complaint;
};

// The complaint never repeats the value, which is a secret.
int takeEntry(void* user, const char* /*section*/, const char* name, const char* value) {
    Reading& reading = *static_cast<Reading*>(user);
    std::string* field = std::strcmp(name, "sheet_key") == 0  ? &reading.cipher.key
                         : std::strcmp(name, "sheet_iv") == 0 ? &reading.cipher.iv
                                                              : nullptr;
    // A result other than 0 tells the parser that the entry is fine, so the game's other settings
    // pass.
    if (!field) return 1;
    if (!isSettingsKey(value)) {
        // Tells a refused value from a malformed line, since ini_parse gives a line number for
        // both.
        reading.complaint = std::string(name) + " must be 16 printable characters";
        return 0;
    }
    *field = value;
    return 1;
}

}  // namespace

std::optional<SheetCipher> readSheetCipher(const std::filesystem::path& settingsFile, Diagnostics& diagnostics) {
    Reading reading;
    std::error_code ignored;
    // A directory gets the number that ini_parse gives for a file it cannot open, because on some
    // platforms opening a directory succeeds. The error code keeps is_directory from throwing.
    const int badLine = std::filesystem::is_directory(settingsFile, ignored)
                            ? -1
                            : ini_parse(settingsFile.c_str(), takeEntry, &reading);
    if (badLine < 0) diagnostics.error(settingsFile, "cannot be read");
    if (badLine > 0) {
        diagnostics.error(settingsFile, badLine,
                          reading.complaint.empty() ? "expected 'key = value'" : reading.complaint);
    }
    return badLine == 0 ? std::optional(reading.cipher) : std::nullopt;
}

}  // namespace packer
