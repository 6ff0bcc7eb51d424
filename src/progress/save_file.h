// The envelope of the save file: a 32-bit length, then that many bytes of scrambled text.
#pragma once

#include <optional>
#include <span>
#include <string>

// Scrambles, and unscrambles again. It keeps casual editors out, no more.
void scrambleSaveData(std::span<char> bytes);

// Returns only once the text is on the disk. The file that had the name until then becomes `backupName`. Wherever
// this fails or the process dies, the newest complete save is under `name`, or else under `backupName`.
bool writeSaveFile(const std::string& name, const std::string& backupName, std::string text);

// Nothing when the file is missing or shorter than it says.
std::optional<std::string> readSaveFile(const std::string& name);

// Moves a save that could not be read out of the way of the next one, to "NAME.unreadable-N", where a person may still
// recover something from it; N runs on from the copies already there. A file that cannot be moved is copied, and only
// when that fails too is it left where it is. Only the newest few copies are kept.
void setUnreadableFileAside(const std::string& name);
