#pragma once

#include <cstddef>
#include <string_view>

// One word that a sheet cell may hold, and what it stands for.
template <typename Value>
struct SheetWord {
    std::string_view word;
    Value value;
};

// Words compare exactly, case included.
template <typename Value, std::size_t Count>
constexpr Value findSheetWord(const SheetWord<Value> (&vocabulary)[Count], std::string_view word, Value fallback) {
    for (const SheetWord<Value>& entry : vocabulary) {
        if (entry.word == word) return entry.value;
    }
    return fallback;
}
