// The base of every management page: a scrolling list of boards.
#pragma once

#include "platform/render/color_layer.h"

namespace platform {
class ScrollView;
}

class hxWindowManageCommon : public platform::ColorLayer {
public:
    bool init();

    // Builds the boards and starts refreshing them.
    virtual void initManage();
    // Tells the page the scroll view in which it lives.
    virtual void setScrollView(platform::ScrollView* scrollView);
};

// The size of the scroll view of the page that was built last.
inline platform::Size g_scrollViewSize;
