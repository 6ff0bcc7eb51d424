// The transparent layer that holds the vertical scroll view in which a page lives.
#pragma once

#include "platform/render/color_layer.h"

namespace platform {
class ScrollView;
}

class hxWindowCommonManageScrollView : public platform::ColorLayer {
public:
    bool init();

    // Builds the scroll view, at the size that the screen leaves for a page.
    virtual void initInventory();
    platform::ScrollView* getScrollView() const;
};
