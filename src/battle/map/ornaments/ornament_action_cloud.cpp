/*
 * Moves its owner sideways at a steady speed until it passes a point beyond the map's edge, where
 * initMove draws a new speed and direction; initMove needs a current battle map, whose width sets
 * that point.
 */
#include "battle/map/ornaments/ornament_action_cloud.h"

#include "battle/map/game_map.h"
#include "battle/unit/default_object.h"
#include "engine/lib.h"
#include "flow/game.h"
#include "platform/base/numeric.h"

using namespace platform;

namespace {

constexpr double kSlowest = 0.8;
constexpr double kFastest = 1.2;
constexpr float kTurnMargin = 100;

}  // namespace

void hxOrnamentActionCloud::initMove(float baseSpeed) {
    m_baseSpeed = baseSpeed;
    // Both bounds are cut to whole numbers: a base speed of 12 gives 9 to 14.
    m_speed = static_cast<float>(
        hxLib::nextRandom(truncateTo<int>(baseSpeed * kSlowest), truncateTo<int>(baseSpeed * kFastest)));
    m_direction = hxLib::getRandomSign();
    const int mapWidth = hxGame::getInstance()->getCurrentGameMap()->getMapData().pixelWidth;
    m_endX = isMovingRight() ? static_cast<float>(mapWidth) + kTurnMargin : -kTurnMargin;
}

void hxOrnamentActionCloud::update(float dt) {
    auto* owner = static_cast<hxDefaultObject*>(getParents());
    if (!owner->isCanAction()) return;

    const Vec2 pos = owner->getPos() + Vec2{static_cast<float>(m_direction) * m_speed * dt, 0};
    owner->setPos(pos);
    // The position is kept. If the new direction points outwards again, the owner is still past
    // the end at the next update, and draws go on until one leads back.
    if (isMovingRight() ? pos.x > m_endX : pos.x < m_endX) initMove(m_baseSpeed);
}
