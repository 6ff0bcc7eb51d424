// The badge that tells the player that something new waits behind a button.
#pragma once

#include "platform/base/weak.h"
#include "platform/scene/node.h"

class NewMark {
public:
    NewMark() = default;
    // `corner` is where the badge's top-right corner lies in the button's own space.
    NewMark(platform::Node* button, platform::Vec2 corner, float scale = 1, int zOrder = 0);

    // Adds the badge to the button, or takes it off.
    void setShown(bool shown);

private:
    platform::Weak<platform::Node> m_button;
    platform::Weak<platform::Node> m_badge;
    platform::Vec2 m_corner;
    float m_scale = 1;
    int m_zOrder = 0;
};

// Looking for news walks the inventory or the achievements, so it is done twice a second and not every frame.
class NewMarkTimer {
public:
    // True at the first call, and from then on whenever it is time to look again.
    bool isDue(float dt);

private:
    float m_remainingSeconds = 0;
};
