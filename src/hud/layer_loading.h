// Covers the field while the next stage's pictures load.
#pragma once

#include <string>

#include "platform/render/color_layer.h"

class hxLayerLoading : public platform::ColorLayer {
public:
    bool init();

    void addLoadingSprites(const std::string& name);
    void startLoading();
    bool isEndLoading() const;
};
