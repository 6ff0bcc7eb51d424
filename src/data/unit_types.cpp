/*
 * Turns words of the object sheet into flags and skill kinds by looking them up in constant
 * tables. Unit types and move types share one parser that splits a list and combines the bits,
 * while a skill kind is looked up as a single word.
 */
#include "data/unit_types.h"

#include "data/sheet_words.h"
#include "engine/lib.h"

namespace {

constexpr SheetWord<int> kUnitTypes[] = {
    {"tower", UnitType::Tower},   {"npc", UnitType::Npc}, {"building", UnitType::Building},
    {"ground", UnitType::Ground}, {"fly", UnitType::Fly}, {"ornament", UnitType::Ornament},
};

constexpr SheetWord<int> kMoveTypes[] = {
    {"ground", MoveType::Ground},
    {"fly", MoveType::Fly},
    {"fall", MoveType::Fall},
    {"ladder", MoveType::Ladder},
    {"horz", MoveType::Horz},
    {"water", MoveType::Water},
    {"bee", MoveType::Bee},
    {"angle", MoveType::Angle},
    {"vert", MoveType::Vert},
    {"tower_ground", MoveType::TowerGround},
    {"tower_air", MoveType::TowerAir},
    {"spring", MoveType::Spring},
};

constexpr SheetWord<SkillKind> kSkillKinds[] = {
    {"melee", SkillKind::Melee}, {"range", SkillKind::Range}, {"heal", SkillKind::Heal}, {"bomb", SkillKind::Bomb}};

// The table decides the bits: "ground;fly" gives 0x10 | 0x20 = 0x30 as unit types but 0x1 | 0x2 =
// 0x3 as move types, so the two kinds of mask must not be mixed.
int parseFlags(const auto& vocabulary, const std::string& words) {
    int flags = 0;
    for (const std::string& word : hxLib::Tokenize(words, ";")) {
        flags |= findSheetWord(vocabulary, word, 0);
    }
    return flags;
}

}  // namespace

int getGameObjectType(const std::string& words) {
    return parseFlags(kUnitTypes, words);
}

int getMoveTypeByString(const std::string& words) {
    return parseFlags(kMoveTypes, words);
}

// No match gives None, which is -1, because 0 is already Melee.
SkillKind getGameObjectSkillId(const std::string& kind) {
    return findSheetWord(kSkillKinds, kind, SkillKind::None);
}
