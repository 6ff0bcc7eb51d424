// Drifts its owner across the map, drawing a new speed and direction beyond either end.
#pragma once

#include "engine/object_component.h"

class hxOrnamentActionCloud : public hxObjectComponent {
public:
    using hxObjectComponent::hxObjectComponent;

    virtual void initMove(float baseSpeed);
    void update(float dt) override;

protected:
    bool isMovingRight() const { return m_direction > 0; }

private:
    float m_baseSpeed = 0;
    float m_speed = 0;
    int m_direction = 1;
    float m_endX = 0;
};
