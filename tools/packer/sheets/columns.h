// The columns of each sheet, and what their cells may hold.
#pragma once

#include <span>
#include <string_view>

namespace packer {

enum class Cell {
    Word,     // Anything that needs no quoting.
    Text,     // Shown to the player; may hold commas.
    Count,    // Whole, from 0, in 32 bits.
    Integer,  // Whole, of either sign, in 32 bits.
    Amount,   // Whole, from 0, in 64 bits.
    Decimal,
    Choice,  // One of the column's words.
    Unit,    // An id of the object sheet.
    Sprite,
    Sound,
    File,  // Under res/, at the path that the column's pattern gives.
};

struct Column {
    std::string_view name;
    Cell cell = Cell::Word;
    std::string_view detail{};  // A Choice's words, or a File's path with '*' for the cell.
    bool isList = false;        // Of items separated by ';'.
};

using Columns = std::span<const Column>;

Columns achievementColumns();
Columns effectColumns();
Columns envColumns();
Columns itemColumns();
Columns objectColumns();
Columns shopColumns();
// Without the humans' weights, whose columns are named for the kinds.
Columns stageColumns();
Columns stringColumns();

}  // namespace packer
