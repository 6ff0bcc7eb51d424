// The line-by-line text that effects and tunes are written in.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace packer {

struct ScriptLine {
    int number = 0;
    std::vector<std::string> words;  // Never empty.

    std::string fault(const std::string& reason) const { return "line " + std::to_string(number) + ": " + reason; }
};

// A comment begins at a word that starts with '#', which leaves the sign free for sharps.
std::vector<ScriptLine> readScript(const std::string& text);

// A finite number that is not negative, and nothing else.
std::optional<double> readAmount(std::string_view word);

}  // namespace packer
