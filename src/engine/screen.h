// The scales from the 640 x 960 design screen to the window, and the fonts and keys that go with the screen.
#pragma once

#include <string>

#include "engine/geometry.h"
#include "platform/input/listener.h"

inline constexpr float kDesignWidth = 640.0f;
inline constexpr float kDesignHeight = 960.0f;

// Stretches design units to fill the window on each axis.
extern CVector2<float> g_fillScale;
// The smaller of the two fill scales, in both components.
extern CVector2<float> g_defaultScale;

// Computes the scales from the window size; they are zero before.
void initAppSizeInfo();

int getTextureFontSize(int size);
// The game's font file, or the empty text that stands for the system font.
std::string TEXTURE_FONT_NAME(bool ttf);

bool isBackButton(platform::Key key);
