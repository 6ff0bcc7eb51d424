/*
 * Maps a sheet's word to its equipment type through a fixed table, with None as the fallback for
 * other words.
 */
#include "data/equip_type.h"

#include "data/sheet_words.h"

EquipType getEquipTypeByString(std::string_view word) {
    static constexpr SheetWord<EquipType> kEquipTypes[] = {
        {"weapon", EquipType::Weapon}, {"cloth", EquipType::Cloth}, {"shoes", EquipType::Shoes},
        {"glove", EquipType::Glove},   {"cap", EquipType::Cap},     {"amulet", EquipType::Amulet},
    };
    return findSheetWord(kEquipTypes, word, EquipType::None);
}
