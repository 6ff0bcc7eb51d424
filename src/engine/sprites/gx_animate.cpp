/*
 * Forwards each step's time to the target's own update().
 */
#include "engine/sprites/gx_animate.h"

#include "engine/sprites/gx_animation_sprite.h"

hxGxAnimate* hxGxAnimate::create() {
    return platform::construct<hxGxAnimate>();
}

void hxGxAnimate::startWithTarget(platform::Node* target) {
    Action::startWithTarget(target);
    // The cast is unchecked, so another kind of node here is undefined behaviour.
    setDuration(static_cast<hxGxAnimationSprite*>(target)->getEndFrame());
}

void hxGxAnimate::step(float dt) {
    getTarget()->update(dt);
}

hxGxAnimate* hxGxAnimate::clone() const {
    hxGxAnimate* copy = create();
    // Without a target the copy is left unstarted.
    if (getTarget()) copy->startWithTarget(getTarget());
    return copy;
}
