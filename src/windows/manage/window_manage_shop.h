// The shop page and its tabs.
#pragma once

#include "platform/scene/layer.h"

class hxWindowManageShop : public platform::Layer {
public:
    void initShopMenu();
};
