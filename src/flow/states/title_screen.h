// The title picture of the loading state, with two zombies chasing a human along its foot.
#pragma once

#include <vector>

#include "platform/scene/layer.h"

class hxGxSprite;

struct hxLoadingNpcData {
    hxGxSprite* sprite = nullptr;
    float x = 0;
    float y = 0;
    float speed = 0;  // Points a second.
};

class hxTitleScreen : public platform::Layer {
public:
    bool init();

    // Moves the runners by the real time that has passed: frames are uneven while lists load.
    void animate();
    // Once all have run off the screen, sends them back to its left edge and answers true.
    bool wrapRunners();
    void speedUp();

private:
    void addBackground();
    void addNotice();
    void addRunners();

    std::vector<hxLoadingNpcData> m_runners;
    long long m_lastAnimationMs = 0;
};
