/*
 * Adds a turning light, and stretches durations so that a speed-up does not shorten them.
 */
#include "hud/reward_glow.h"

#include "engine/ui/layout.h"
#include "platform/actions/actions.h"
#include "platform/scene/director.h"
#include "progress/save.h"

using namespace platform;

namespace {

constexpr float kSecondsPerTurn = 1.5f;
constexpr int kTurns = 10;

}  // namespace

Node* addRewardGlow(Node& parent, Vec2 position, int zOrder) {
    Node* glow = ui::addSprite(&parent, "effect_36",
                               {.at = position, .anchor = kAnchorCentre, .scale = ui::scale(), .z = zOrder});
    // Ten turns of 1.5 real seconds last 15; the glow then stops but stays until removed.
    glow->runAction(act::repeat(act::rotateBy(getUnhurriedDuration(kSecondsPerTurn), 360), kTurns));
    return glow;
}

float getUnhurriedDuration(float realSeconds) {
    const bool isSpedUp = playerRecord().remainBuffSpeedUpSeconds > 0;
    // At a time scale of 2, 1.5 becomes 3, which passes in 1.5 real seconds.
    return isSpedUp ? realSeconds * Director::get().scheduler().getTimeScale() : realSeconds;
}
