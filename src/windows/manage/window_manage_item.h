// The page of the player's items, with a tab for each type of equipment.
#pragma once

#include "platform/scene/layer.h"

class hxWindowManageItem : public platform::Layer {
public:
    void initItemMenu();
};
