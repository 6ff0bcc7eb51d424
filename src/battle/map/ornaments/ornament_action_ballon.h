// Bobs its owner a few points above and below its place, with a rest now and then.
#pragma once

#include "engine/geometry.h"
#include "engine/object_component.h"

class hxOrnamentActionBallon : public hxObjectComponent {
public:
    enum class State { Wait, Up, Down };

    hxOrnamentActionBallon(std::string name, int updateOrder);

    // Takes the owner's position as home.
    void init();
    void setState(State state);
    void update(float dt) override;

private:
    void setEitherState(State first, State second);

    State m_state = State::Wait;
    float m_waitTime = 0;
    CVector2<float> m_home;
    float m_targetY = 0;
    float m_velocityY = 0;
};
