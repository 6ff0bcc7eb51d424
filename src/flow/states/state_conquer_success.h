// The celebration between one conquest of the earth and the next.
#pragma once

#include "platform/scene/layer.h"

class hxStateConquerSuccess : public platform::Layer {
public:
    static constexpr char kName[] = "st_conquer_success";
    // The state is entered through a fade of this length.
    static constexpr float kFadeSeconds = 2.0f;

    bool init();
};
