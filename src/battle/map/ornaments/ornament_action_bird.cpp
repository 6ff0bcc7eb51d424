/*
 * Adds facing and a trailing flock to the movement inherited from the cloud. The flock's size is
 * drawn once at construction, but the base's update calls the virtual initMove after each
 * crossing, which rebuilds the followers for the new direction. They are children of the leader's
 * sprite, so they travel with it and need no update of their own.
 */
#include "battle/map/ornaments/ornament_action_bird.h"

#include <array>

#include "battle/unit/default_object.h"
#include "engine/lib.h"
#include "engine/sprites/sprite_manager.h"

namespace {

// Where a follower flies: how far behind the leader, and how far above or below.
struct FlockPlace {
    int minLag;
    int maxLag;
    int minRise;
    int maxRise;
    // 1 places the follower above the leader, -1 below.
    int riseSign;
};

// The lag ranges do not overlap, so the second follower is always farther back than the first.
constexpr std::array<FlockPlace, 2> kFlockPlaces{{{25, 35, 35, 45, 1}, {45, 55, 25, 35, -1}}};

}  // namespace

hxOrnamentActionBird::hxOrnamentActionBird(std::string name, int updateOrder)
    : hxOrnamentActionCloud(std::move(name), updateOrder),
      m_flock(hxLib::nextRandom(0, static_cast<int>(kFlockPlaces.size()))) {}

void hxOrnamentActionBird::initMove(float baseSpeed) {
    // This must come first: it draws the direction that isMovingRight reports below.
    hxOrnamentActionCloud::initMove(baseSpeed);
    const auto* owner = static_cast<hxDefaultObject*>(getParents());
    hxGxSprite* leader = owner->getSprite();
    if (!leader) return;
    leader->setFlipX(isMovingRight());

    for (std::size_t i = 0; i < m_flock.size(); ++i) {
        auto& follower = m_flock[i];
        // Followers from the previous crossing go before new ones are made, or they would pile up
        // under the leader.
        if (follower) follower->removeFromParent();
        follower = hxSpriteManager::getInstance()->makeGxsprite(owner->getGameObjectData().spriteId);
        if (!follower) continue;

        const FlockPlace& place = kFlockPlaces[i];
        const int lag = hxLib::nextRandom(place.minLag, place.maxLag);
        const int rise = place.riseSign * hxLib::nextRandom(place.minRise, place.maxRise);
        follower->setFlipX(isMovingRight());
        // Behind means against the flight: a lag of 30 becomes x = -30 when flying right and 30
        // when flying left.
        follower->setPosition(static_cast<float>(isMovingRight() ? -lag : lag), static_cast<float>(rise));
        leader->addChild(follower.get());
    }
}
