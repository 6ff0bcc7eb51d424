#pragma once

// The vocabularies of the object sheet: what a unit is, how it moves and how it fights.

#include <string>

// Bits of an int. They describe a unit, and in an attack mask the units that may be hit.
namespace UnitType {
inline constexpr int Tower = 0x1;
inline constexpr int Npc = 0x2;
inline constexpr int Building = 0x4;
inline constexpr int Ground = 0x10;
inline constexpr int Fly = 0x20;
inline constexpr int Ornament = 0x40;
}  // namespace UnitType

// Bits of an int.
namespace MoveType {
inline constexpr int Ground = 0x1;
inline constexpr int Fly = 0x2;
inline constexpr int Fall = 0x4;
inline constexpr int Ladder = 0x8;
inline constexpr int Horz = 0x10;
inline constexpr int Water = 0x20;
inline constexpr int Bee = 0x40;
inline constexpr int Angle = 0x80;
inline constexpr int Vert = 0x100;
inline constexpr int TowerGround = 0x200;
inline constexpr int TowerAir = 0x400;
inline constexpr int Spring = 0x800;
}  // namespace MoveType

enum class SkillKind { None = -1, Melee, Range, Heal, Bomb };

// The flags of a ";" list of words. Words are case-sensitive, and unknown ones add nothing.
int getGameObjectType(const std::string& words);
int getMoveTypeByString(const std::string& words);

SkillKind getGameObjectSkillId(const std::string& kind);
