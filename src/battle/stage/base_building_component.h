// Makes a base call in every kind of its side whose spawn timer has run out.
#pragma once

#include "engine/object_component.h"

class hxBaseBuildingComponent : public hxObjectComponent {
public:
    using hxObjectComponent::hxObjectComponent;

    void update(float dt) override { spawnNpc(dt); }

    void spawnNpc(float dt);
    void spawnNpcUser(float dt);
    void spawnNpcOpponent(float dt);
};
