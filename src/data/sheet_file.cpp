/*
 * Reads a sheet in three steps: the resource is fetched, decodeSheet undoes Base64 and then AES,
 * and splitSheet picks out the header and the data rows. A failure in an early step becomes an
 * empty string, which passes through the later ones and ends as a sheet without rows.
 */
#include "data/sheet_file.h"

#include <cstring>
#include <optional>

#include "engine/file.h"
#include "engine/logger.h"
#include "engine/settings.h"
#include "platform/codec/base64.h"
#include "platform/codec/crypto.h"

namespace {

// Hands out the lines of a text one at a time.
class LineCursor {
public:
    // Keeps a pointer into the text, which must therefore outlive the cursor and stay unchanged.
    explicit LineCursor(const std::string& text) : m_next(text.c_str()) {}

    bool read(std::string& line) {
        // Once the end is reached m_next stays null, so further calls keep returning false.
        if (m_next) m_next = hxFile::readLine(m_next, line);
        if (!m_next) return false;
        if (line.ends_with('\r')) line.pop_back();
        return true;
    }

private:
    const char* m_next;
};

}  // namespace

std::string getSheetPath(std::string_view sheetName) {
    return "game_data/nm - " + std::string(sheetName) + ".csvz";
}

SheetLines loadSheet(std::string_view sheetName, SheetHeader header) {
    const std::string path = getSheetPath(sheetName);
    const std::optional<std::string> contents = hxFile::getResourceFileData(path);
    SheetLines lines = splitSheet(decodeSheet(contents.value_or("")), header);
    if (lines.rows.empty()) {
        hxLogger::log(LogLevel::Error, "sheet %s %s", path.c_str(), contents ? "has no readable rows" : "is missing");
    }
    return lines;
}

SheetLines splitSheet(const std::string& text, SheetHeader header) {
    SheetLines lines;
    LineCursor cursor(text);
    if (header == SheetHeader::Present && !cursor.read(lines.header)) return {};

    std::string line;
    bool inData = false;
    while (cursor.read(line)) {
        if (!inData) {
            // Only the start of the line counts, so "BEGIN,,," works too. The marker itself is not
            // a row, and a text without it has none.
            inData = line.starts_with("BEGIN");
        } else if (line.starts_with("END")) {
            break;
        } else if (!line.empty() && !line.starts_with('#')) {
            lines.rows.push_back(line);
        }
    }
    return lines;
}

std::string encodeSheet(std::string_view text) {
    const auto cipher = platform::aes128CbcEncrypt(text, settings().sheetKey, settings().sheetIv);
    return platform::base64Encode(cipher.value_or(""));
}

std::string decodeSheet(std::string_view fileContents) {
    const std::string cipher = platform::base64Decode(fileContents).value_or("");
    return aes_decrypt(settings().sheetKey, reinterpret_cast<const unsigned char*>(cipher.data()),
                       static_cast<int>(cipher.size()));
}

std::string aes_decrypt(const std::string& key, const unsigned char* data, int length) {
    if (length <= 0) return {};
    const std::string_view cipher(reinterpret_cast<const char*>(data), static_cast<std::size_t>(length));
    const std::string plain = platform::aes128CbcDecrypt(cipher, key, settings().sheetIv).value_or("");
    // Going through c_str() is what cuts the text at its first NUL.
    return plain.c_str();
}

void encryptLine(const std::string& key, char* line) {
    const std::size_t length = std::strlen(line);
    // Masking keeps the length, so decryptLine skips exactly the lines that were skipped here.
    if (key.empty() || length < key.size()) return;
    for (std::size_t i = 0; i < length; ++i) {
        const char mask = key[i % key.size()];
        // A byte equal to its mask would become NUL and end the string, so it stays as it is.
        // Others flip back: 'A' (0x41) under 'K' (0x4B) becomes 0x0A, and 0x0A becomes 'A' again.
        if (line[i] != mask) line[i] ^= mask;
    }
}

void decryptLine(const std::string& key, char* line) {
    encryptLine(key, line);
}
