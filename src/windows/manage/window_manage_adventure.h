// The page from which dungeons are entered.
#pragma once

#include "platform/scene/layer.h"

class hxWindowManageAdventure : public platform::Layer {
public:
    void initAdventureMenu();
};
