/*
 * Loads the string sheet into a map from key to text for one language and answers lookups from it.
 * The language comes from the save through init or directly through initString, which empties the
 * map and fills it again row by row. Texts of the other languages are not kept, so a change of
 * language needs another load.
 */
#include "data/string_manager.h"

#include "data/sheet_file.h"
#include "engine/lib.h"
#include "engine/logger.h"
#include "progress/language.h"
#include "progress/save.h"

namespace {

// Its text stands in wherever another language's cell is empty.
constexpr int kFallbackLanguage = kLanguageKorean;

// Cell 0 is the key, so language n sits in cell n + 1: a row of 4 cells has languages 0 to 2. The
// size is signed, so an empty row gives -1 and no language fits.
bool hasLanguage(const std::vector<std::string>& cells, int language) {
    return language >= 0 && language < std::ssize(cells) - 1;
}

std::string textIn(const std::vector<std::string>& cells, int language) {
    return hasLanguage(cells, language) ? cells[language + 1] : std::string();
}

}  // namespace

void hxStringManager::init() {
    initString(hxSave::getInstance()->getLanguage());
}

void hxStringManager::initString(int language) {
    // The rows are added with emplace, which keeps an existing text, so without this the previous
    // language would stay.
    clear();
    for (const std::string& line : loadSheet("string", SheetHeader::Absent).rows) {
        parseStringData(line, language);
    }
}

const std::string& hxStringManager::getString(std::string_view key) const {
    static const std::string kEmpty;
    if (const auto found = m_texts.find(key); found != m_texts.end()) return found->second;
    // An empty key is how a record says that it has no text.
    if (!key.empty()) hxLogger::log(LogLevel::Error, "hxStringManager::getString no text for " + std::string(key));
    return kEmpty;
}

std::vector<std::string> hxStringManager::getStringList(std::string& line) {
    return hxLib::getStringListInPlace(line);
}

void hxStringManager::parseStringData(std::string line, int language) {
    const std::vector<std::string> cells = getStringList(line);
    if (cells.empty()) return;

    const std::string& key = cells.front();
    // A language for which the row has no cell reads language 0 before the fallback is tried.
    std::string text = textIn(cells, hasLanguage(cells, language) ? language : 0);
    if (text.empty() && language != kFallbackLanguage) {
        text = textIn(cells, kFallbackLanguage);
        if (text.empty()) {
            hxLogger::log(LogLevel::Error, "hxStringManager::parseStringData %s data is null(line=%s)", key.c_str(),
                          line.c_str());
        }
    }
    // When a key is repeated, its first row wins.
    m_texts.emplace(key, std::move(text));
}

const std::string& getText(std::string_view key) {
    return hxStringManager::getInstance()->getString(key);
}
