// The flat colour of the sky, behind everything else on the battle map.
#pragma once

#include <string>
#include <string_view>

#include "engine/geometry.h"
#include "platform/scene/node.h"

class hxGameMapLayerBg : public platform::Node {
public:
    // The name is that of the sky's sprite.
    void initBg(const std::string& name);

    // An unknown name gives the colour of the daytime sky.
    static hxColorF getBackgroundColor(std::string_view name);
    const hxColorF& getSkyColor() const { return m_skyColor; }

private:
    hxColorF m_skyColor;
};
