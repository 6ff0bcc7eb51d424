#pragma once

// The envelope that every data sheet ships in: comma-separated text, encrypted with AES-128-CBC, then Base64.

#include <string>
#include <string_view>
#include <vector>

// A sheet's text cut into the lines that matter.
struct SheetLines {
    std::string header;             // Line 1; empty for a sheet without a header.
    std::vector<std::string> rows;  // Between BEGIN and END, without comments and blank lines.
};

enum class SheetHeader { Absent, Present };

// "item" -> "game_data/nm - item.csvz", relative to the resource root.
std::string getSheetPath(std::string_view sheetName);

// A missing or unreadable sheet is logged and has no lines.
SheetLines loadSheet(std::string_view sheetName, SheetHeader header);
SheetLines splitSheet(const std::string& text, SheetHeader header);

// Plain text to file contents and back, with the key and initialisation vector of the settings.
std::string encodeSheet(std::string_view text);
std::string decodeSheet(std::string_view fileContents);

// Decrypts with the first 16 bytes of `key`. The text ends at its first NUL, and is empty for a broken last block.
std::string aes_decrypt(const std::string& key, const unsigned char* data, int length);

// Masks a line in place with a repeating key without ever producing a NUL; each undoes the other.
void encryptLine(const std::string& key, char* line);
void decryptLine(const std::string& key, char* line);
