// The action that keeps an animated sprite's clock going. It hands on each frame's time and never ends.
#pragma once

#include "platform/actions/action.h"

class hxGxAnimate : public platform::Action {
public:
    static hxGxAnimate* create();

    /// The target must be an hxGxAnimationSprite.
    void startWithTarget(platform::Node* target) override;
    void step(float dt) override;
    /// The sprite keeps its own time, so there is no progress to show.
    void update(float /*progress*/) override {}
    /// The copy is already started on this action's target.
    hxGxAnimate* clone() const override;
};
