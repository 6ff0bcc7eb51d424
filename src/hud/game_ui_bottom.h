// The row of page buttons at the foot of the play screen, and the page above it.
#pragma once

#include "platform/scene/layer.h"

class hxGameUiBottom : public platform::Layer {
public:
    void initGameUiBottom();
};

inline platform::Weak<hxGameUiBottom> g_gameUiBottom;
