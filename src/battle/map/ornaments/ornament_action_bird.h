// Crosses the sky as a cloud does, facing the way it flies, with up to two more birds trailing behind.
#pragma once

#include <vector>

#include "battle/map/ornaments/ornament_action_cloud.h"

class hxGxSprite;

class hxOrnamentActionBird : public hxOrnamentActionCloud {
public:
    hxOrnamentActionBird(std::string name, int updateOrder);

    void initMove(float baseSpeed) override;

private:
    std::vector<platform::Weak<hxGxSprite>> m_flock;
};
