// The two sides of every battle.
#pragma once

enum class Faction : int { Zombie = 0, Human = 1 };

inline constexpr int kFactionCount = 2;
