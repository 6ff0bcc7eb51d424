// The top bar of the play screen.
#pragma once

#include "platform/scene/layer.h"

class hxGameUiTop : public platform::Layer {};

/// Null outside the game and dungeon states.
inline hxGameUiTop* g_gameUiTop = nullptr;
