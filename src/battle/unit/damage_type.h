// The elements that a hit can be of, and how each looks.
#pragma once

#include <string_view>

enum class DamageType : int { Normal, Fire, Ice, Dark, Knockback, Disable, Heal };

// Any unknown name is Normal.
DamageType getDamageTypeByString(std::string_view name);
// The id of the sprite that bursts on a unit hit.
const char* getBoomEffectByDamageType(DamageType type);
const char* getDamageTextColor(DamageType type);
