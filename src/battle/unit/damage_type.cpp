/*
 * Maps each element to its name, burst sprite and text colour through one table, searched by type
 * or by name.
 */
#include "battle/unit/damage_type.h"

#include <algorithm>

namespace {

struct Element {
    DamageType type;
    std::string_view name;
    const char* boomEffect;
    const char* textColor;
};

constexpr Element kElements[] = {
    {DamageType::Normal, "normal", "effect_71", "0xffffffff"},
    {DamageType::Fire, "fire", "effect_41", "0xf22c00ff"},
    {DamageType::Ice, "ice", "effect_40", "0xe5ffffff"},
    {DamageType::Dark, "dark", "effect_42", "0x4e3ee8"},
    {DamageType::Knockback, "knockback", "effect_44", "7af7fcff"},
    {DamageType::Disable, "disable", "effect_43", "0x65cf00ff"},
};
// Heal has no row in the table, so a search by type falls back to this entry, while a search by
// name can never return Heal.
constexpr Element kNoElement{DamageType::Heal, "", "effect_0", "0xffffffff"};

const Element& getElement(DamageType type) {
    // On an array the search yields a plain pointer, and the end pointer means that no row
    // matched.
    const Element* found = std::ranges::find(kElements, type, &Element::type);
    return found != std::end(kElements) ? *found : kNoElement;
}

}  // namespace

DamageType getDamageTypeByString(std::string_view name) {
    const Element* found = std::ranges::find(kElements, name, &Element::name);
    return found != std::end(kElements) ? found->type : DamageType::Normal;
}

const char* getBoomEffectByDamageType(DamageType type) {
    return getElement(type).boomEffect;
}

const char* getDamageTextColor(DamageType type) {
    return getElement(type).textColor;
}
