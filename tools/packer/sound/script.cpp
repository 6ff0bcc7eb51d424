/*
 * Splits a script into numbered lines of words and reads the amounts in them.
 */
#include "packer/sound/script.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace packer {

std::vector<ScriptLine> readScript(const std::string& text) {
    std::vector<ScriptLine> script;
    std::istringstream lines(text);
    int number = 0;
    for (std::string content; std::getline(lines, content);) {
        // The number rises for blank and comment lines too, so that a fault names the line as an
        // editor shows it.
        ScriptLine line{++number, {}};
        std::istringstream words(content);
        for (std::string word; words >> word && !word.starts_with('#');) {
            line.words.push_back(word);
        }
        if (!line.words.empty()) script.push_back(std::move(line));
    }
    return script;
}

std::optional<double> readAmount(std::string_view word) {
    double value = 0;
    const char* last = word.data() + word.size();
    const auto [end, error] = std::from_chars(word.data(), last, value);
    // from_chars also takes "-1", "inf" and "nan", which are turned away here, as is a word with
    // text left over, such as "0.2s".
    if (error != std::errc() || end != last || !std::isfinite(value) || value < 0) return std::nullopt;
    return value;
}

}  // namespace packer
