#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/singleton.h"

// Every text that the player sees, by key, in the current language. The string sheet has no header: a row is the
// key followed by one cell per language.
class hxStringManager : public hxSingleton<hxStringManager> {
public:
    // Reads the sheet in the language of the player's settings.
    void init();
    void initString(int language);
    void clear() { m_texts.clear(); }

    // A key that the sheet lacks is logged and gives an empty text. The reference dies with the next init().
    const std::string& getString(std::string_view key) const;
    bool hasString(std::string_view key) const { return m_texts.contains(key); }

    // Splits a row at the commas outside double quotes. An "&" stands for a comma. The row is left without its
    // quotes and with "&" for every comma that they held.
    static std::vector<std::string> getStringList(std::string& line);

private:
    void parseStringData(std::string line, int language);

    std::map<std::string, std::string, std::less<>> m_texts;
};

// Short for hxStringManager::getInstance()->getString(key).
const std::string& getText(std::string_view key);
