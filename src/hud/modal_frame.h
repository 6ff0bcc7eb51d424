// What popups and dialogs have in common: the frame, its close button and the dimming of what lies behind.
#pragma once

#include "platform/base/geometry.h"

namespace platform {
class Node;
}

inline constexpr char kFrameSprite[] = "ui/ui_122";
inline constexpr char kCloseButtonSprite[] = "ui/ui_110";
/// From the frame's top-left corner, in design units.
inline constexpr platform::Vec2 kCloseButtonOffset{542, 48};

// Z orders within the window.
inline constexpr int kButtonMenuZ = 1000;
inline constexpr int kCloseMenuZ = 2000;

/// Where a frame of that width in the window has its top-left corner when it is centred.
platform::Vec2 getFrameCorner(float scaledWidth);
/// Turns a colour layer into the veil behind a frame.
void dimBackdrop(platform::Node& layer);
