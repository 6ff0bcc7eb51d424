// Where the battle lies on the play screen, for the layers that are placed around it.
#pragma once

#include "engine/screen.h"
#include "platform/scene/director.h"

// How far below the top of the screen, in design units, the line lies on which the battle is fought.
inline constexpr float kSkyHeight = 360;
// How much of the ground shows below that line, before the pages or a dungeon's panel begin.
inline constexpr float kGroundDepth = 48;

// The field line, in window pixels.
inline float getFieldLineY() {
    return platform::Director::get().getWindowSize().height - kSkyHeight * g_defaultScale.y;
}
