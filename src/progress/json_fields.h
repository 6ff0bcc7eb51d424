// What the writers and readers of the saved records have in common.
#pragma once

#include <functional>

#include "engine/string_helper.h"
#include "json/json.h"

// 64-bit numbers travel as decimal texts: a peer that reads JSON numbers as doubles would round them.
inline json::Value amountToJson(long long amount) {
    return hxStringHelper::toString(amount);
}
inline long long amountFromJson(const json::Value& value) {
    return hxStringHelper::parseLongLong(value.asString());
}

template <typename Range, typename Convert = std::identity>
json::Value makeJsonArray(const Range& elements, Convert convert = {}) {
    json::Array array;
    for (const auto& element : elements)
        array.push_back(std::invoke(convert, element));
    return array;
}

// Calls read(index, entry) for each of `size` entries. An array of any other size is refused untouched.
template <typename Read>
bool readJsonArray(const json::Value& value, std::size_t size, Read read) {
    const json::Array& array = value.asArray();
    if (array.size() != size) return false;
    for (std::size_t i = 0; i < size; ++i)
        read(i, array[i]);
    return true;
}
