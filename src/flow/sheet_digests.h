// The SHA-256 of each shipped sheet file, by which the loading notices a changed one. The build generates the table.
#pragma once

#include <array>
#include <string_view>

struct SheetDigest {
    std::string_view fileName;  // Within "game_data/".
    std::string_view sha256;
};

// In the order of checking: shop, env_data, achievement, stage, item, object, string, effect.
extern const std::array<SheetDigest, 8> kSheetDigests;
