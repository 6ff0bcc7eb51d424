// The flight patterns of shots, by their numbers in the object sheet.
#pragma once

// The numbers between Angled and Glide all fly straight at the target's centre.
enum class ProjectileMove : int {
    None = -1,
    Level = 0,   // Straight, at the height of the muzzle.
    Homing = 1,  // Weaves toward its target and hits nothing else.
    Lob = 2,     // A flat arc; with a hold time, a climb and then a dive.
    Drop = 3,    // Bursts at the target's height, and can be tapped away.
    Mortar = 4,  // An arc from the first angle, with some spread.
    Raised = 5,  // Level, or downward from above the target's head.
    Angled = 6,  // Straight along the first angle.
    Glide = 11,  // Holds its first angle, then dives and bursts on a tile boundary.
};
