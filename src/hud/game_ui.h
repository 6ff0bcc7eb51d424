// The stage's touch layer, which turns taps on the field into blows.
#pragma once

#include "platform/scene/layer.h"

class hxGameUi : public platform::Layer {
public:
    void initGameUi();
};

inline platform::Weak<hxGameUi> g_gameUi;
