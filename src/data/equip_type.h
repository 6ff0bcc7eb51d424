#pragma once

#include <string_view>

// What an item is worn as; the number is also its slot in a zombie kind's equipment. As a search filter, Any
// matches every type.
enum class EquipType { None = -1, Any = None, Weapon, Cloth, Shoes, Glove, Cap, Amulet };

inline constexpr int kEquipTypeCount = 6;

EquipType getEquipTypeByString(std::string_view word);
