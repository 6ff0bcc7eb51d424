// The top bar of the play screen.
#pragma once

#include "platform/scene/layer.h"

class hxGameUiTop : public platform::Layer {
public:
    void initGameUi();
};

/// Null outside the game and dungeon states.
inline platform::Weak<hxGameUiTop> g_gameUiTop;
