/*
 * Builds sprites, gives them timed actions and adds them to a layer, after which the actions alone
 * move, fade and remove them. A burst goes through launch() for each sprite and is held back by
 * the shared counter g_foundationEffectSize. The scale-up effect takes a ready sprite or makes one
 * from an id, and needs the scales from initAppSizeInfo(), because it grows to g_defaultScale.
 */
#include "engine/sprites/effects.h"

#include <algorithm>

#include "engine/engine_root.h"
#include "engine/lib.h"
#include "engine/screen.h"
#include "engine/sprites/gravity_move.h"
#include "engine/sprites/sprite_manager.h"
#include "platform/actions/actions.h"
#include "platform/base/numeric.h"
#include "progress/save.h"

using namespace platform;

int g_foundationEffectSize = 0;

namespace {

constexpr int kBurstLimit = 100;
// Far longer than the two seconds a burst sprite lives, so the flight is cut short by the removal
// and never runs out before it.
constexpr float kBurstFlightSeconds = 10.0f;
constexpr float kBurstSolidSeconds = 1.0f;
constexpr float kBurstFadeSeconds = 1.0f;

struct Range {
    int low;
    int high;
};
// The first two make a direction within some 16 degrees of straight up.
constexpr Range kBurstLean{0, 28};
constexpr Range kBurstRise{95, 105};
constexpr Range kBurstSpeedPercent{80, 120};
constexpr Range kBurstEndScalePercent{50, 60};
constexpr float kPercent = 0.01f;

constexpr float kScaleUpSeconds = 0.8f;
constexpr float kScaleUpEaseRate = 3.0f;
constexpr float kScaleUpHoldSeconds = 2.0f;

float draw(Range range) {
    return static_cast<float>(hxLib::nextRandom(range.low, range.high));
}

/// A point in the left or right half of a disc.
Vec2 drawStartOffset(float side, float radius) {
    // No point lies within a negative radius, and the search would never end.
    radius = std::max(radius, 0.0f);
    // Draws whole-number points in a square and rejects those outside the disc: with a radius of
    // 10, (8, 8) is about 11.3 away and drawn again, while (8, 6) is kept.
    const Range reach{0, truncateTo<int>(radius)};
    Vec2 offset;
    do {
        offset.x = side * draw(reach);
        offset.y = draw(reach);
        offset.y *= static_cast<float>(hxLib::getRandomSign());
    } while (offset.length() > radius);
    return offset;
}

// The rise is at least 95, so the length is never zero. A lean of 28 and a rise of 96 have length
// 100; on the left side, with speed 200 and 100 percent, the velocity is (-56, 192).
Vec2 drawVelocity(float side, float speed) {
    const Vec2 aim{side * draw(kBurstLean), draw(kBurstRise)};
    const Vec2 direction = aim / aim.length();
    return direction * speed * draw(kBurstSpeedPercent) * kPercent;
}

void launch(hxGxSprite& sprite, Vec2 centre, float radius, float speed, float gravity) {
    // One side serves both the start and the velocity, so a sprite that starts left of the centre
    // also leans left.
    const auto side = static_cast<float>(hxLib::getRandomSign());
    sprite.setPosition(centre + drawStartOffset(side, radius));
    const Vec2 velocity = drawVelocity(side, speed);
    const float endScale = draw(kBurstEndScalePercent) * kPercent;

    // The three actions run side by side. Fade and shrinking both begin after one second and end
    // together at two, when the sprite is removed.
    sprite.runAction(hxGravityMove::create(kBurstFlightSeconds, velocity, gravity));
    sprite.runAction(
        act::sequence({act::delay(kBurstSolidSeconds), act::fadeTo(kBurstFadeSeconds, 0),
                       act::call([] { hxSave::getInstance()->endFoundationEffect(); }), act::removeSelf()}));
    sprite.runAction(act::sequence({act::delay(kBurstSolidSeconds), act::scaleTo(kBurstFadeSeconds, endScale)}));
}

}  // namespace

void makeFoundationEffect(Node* layer, int zOrder, const std::string& spriteId, const CVector2<float>& centre,
                          float radius, int count, float speed, float gravity) {
    // The limit is tested before each sprite, so the counter can reach 101 and a burst may stop
    // partway.
    for (int made = 0; made < count && g_foundationEffectSize <= kBurstLimit; ++made) {
        hxGxSprite* sprite = hxSpriteManager::getInstance()->makeGxsprite(spriteId);
        // Sprites already launched stay, and the counter holds only those added.
        if (!sprite) return;

        launch(*sprite, centre, radius, speed, gravity);
        layer->addChild(sprite, zOrder);
        ++g_foundationEffectSize;
    }
}

hxGxSprite* showScaleUpEffect(Node* layer, hxGxSprite* sprite, int zOrder, Action* onEnd) {
    // With no sprite the sequence is never built, so onEnd does not run either.
    if (!sprite) return nullptr;

    sprite->setAnchorPoint(kAnchorCentre);
    sprite->setPosition(hxEngineRoot::getInstance()->getWindowSize() * 0.5f);
    sprite->setScale(0.0f);
    // The removal comes 2.8 seconds after the start, so callers must not rely on the returned
    // sprite for longer.
    sprite->runAction(act::sequence({act::easeIn(act::scaleTo(kScaleUpSeconds, g_defaultScale.x), kScaleUpEaseRate),
                                     act::delay(kScaleUpHoldSeconds), act::removeSelf(), onEnd}));
    layer->addChild(sprite, zOrder);
    return sprite;
}

hxGxSprite* showScaleUpEffect(Node* layer, const std::string& spriteId, int zOrder, Action* onEnd) {
    return showScaleUpEffect(layer, hxSpriteManager::getInstance()->makeGxsprite(spriteId), zOrder, onEnd);
}
