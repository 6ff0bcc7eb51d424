// What kind of thing an hxObject on the battle map is: the bits of its object type.
#pragma once

namespace ObjectType {
inline constexpr int Unit = 0x1;  // Only an hxDefaultObject has it.
inline constexpr int Projectile = 0x2;
inline constexpr int Effect = 0x4;
inline constexpr int Item = 0x10;
inline constexpr int Touchable = 0x20;
inline constexpr int LifeBag = 0x40;
}  // namespace ObjectType

// Stands for no object where a unique id is expected.
inline constexpr long kNoObjectId = -1;
