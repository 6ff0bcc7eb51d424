// A bare state for developer builds, with nothing but a faint way into the test page.
#pragma once

#include "platform/scene/layer.h"

namespace platform {
class MenuItem;
}

class hxStateMain : public platform::Layer {
public:
    bool init();

private:
    void initTestPage();
    void menuCallback(platform::MenuItem* sender);
};
