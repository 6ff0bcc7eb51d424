// The bottom bar of a dungeon.
#pragma once

#include "platform/scene/layer.h"

class hxGameUiDungeonBottom : public platform::Layer {
public:
    void initGameUiDungeonBottom();
};
