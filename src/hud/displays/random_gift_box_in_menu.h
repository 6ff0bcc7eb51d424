// The gift carrier who drifts down the left edge of the play screen. A tap on it pays a random reward; left alone, it
// dies at the end of its way.
#pragma once

#include "platform/scene/layer.h"

class hxGxSprite;

class hxRandomGiftBoxInMenu : public platform::Layer {
public:
    void initGiftBox();
    void update(float dt) override { updateMoveBox(dt); }

    // True once it has finished dying. Removing it is up to its parent.
    bool isNeedRemove() const { return m_state == State::Dead; }

private:
    enum class State { Made, Walking, Dying, Dead };

    void updateMoveBox(float dt);
    void walk(float realSeconds);
    void die();
    bool onTouchBegan(const platform::Touch& touch);
    void getRandomGift();
    void reportTap() const;

    hxGxSprite* m_figure = nullptr;
    platform::Listener* m_listener = nullptr;
    platform::Vec2 m_figurePosition;
    platform::Vec2 m_velocity;  // In pixels per real second.
    State m_state = State::Made;
    long long m_spawnTimeMs = -1;
};
