/*
 * Flies a homing shot in up to three stages: straight on while the launch angle is held, then
 * through random waypoints, then at the target itself. Each flight step steers, moves and then
 * tests for a hit at the new position. The target is kept as an id and looked up again at each
 * use, so no pointer to it has to outlive a step. Waypoints are laid when the hold ends, or at
 * launch without one, and m_nextWaypoint running past the last of them hands the steering over to
 * the target.
 */
#include "battle/skills/projectile_active.h"

#include <algorithm>
#include <cmath>

#include "battle/skills/battlefield.h"
#include "battle/skills/combat_math.h"
#include "engine/game_math.h"
#include "engine/sprites/gx_sprite.h"

namespace {

constexpr float kTurnPerSecond = kFullTurn;
constexpr float kRetargetRadius = 960.0f;
constexpr float kWaypointsPerSecond = 3.0f;
// A waypoint is reached when it is this many seconds of flight away.
constexpr float kWaypointReachSeconds = 0.1f;

// The same turn the short way round, for the difference of two steered angles.
float shortenTurn(float radians) {
    // One correction is enough for differences within one and a half turns: 350 degrees becomes
    // -10.
    if (radians > kHalfTurn) radians -= kFullTurn;
    if (radians < -kHalfTurn) radians += kFullTurn;
    return radians;
}

}  // namespace

hxProjectileActive* hxProjectileActive::make(platform::Node* parent, const hxDefaultObject& owner,
                                             const hxFactionForSearch& victims, const CVector2<float>& from,
                                             const hxDefaultObject& target, const hxProjectileData& data,
                                             bool retarget) {
    auto* shot = platform::create<hxProjectileActive>(parent, owner, victims, from, target, data, retarget);
    shot->getSprite()->resetAnimation();
    shot->update(0);
    return shot;
}

bool hxProjectileActive::init(platform::Node* parent, const hxDefaultObject& owner, const hxFactionForSearch& victims,
                              const CVector2<float>& from, const hxDefaultObject& target, const hxProjectileData& data,
                              bool retarget) {
    enterBattle(parent, owner, victims, from, data);
    m_rotateBoomEffect = true;
    m_targetId = target.getUniqueId();
    m_retarget = retarget;

    launchAtFirstAngle(owner);
    // With dt at zero no turn is allowed, so the launch angle stands. What this settles is a
    // target already gone: another is found or the shot bursts.
    towardTarget(getTarget(), 0);
    if (!isHolding()) weaveToTarget();
    return true;
}

hxDefaultObject* hxProjectileActive::getTarget() const {
    return getBattleObjects().getAliveObject(m_targetId);
}

void hxProjectileActive::fly(float dt) {
    updateMove(dt);
    // If updateMove() has just burst the shot for want of a target, the lookup here is null as
    // well, so it does not burst twice.
    checkHitWithTargetAndBoom();
}

void hxProjectileActive::updateMove(float dt) {
    updateMaintainFirstAngle(dt);
    // While waypoints remain, steering does not ask for the target, so its loss is noticed only
    // after the last one.
    if (m_nextWaypoint < m_waypoints.size()) {
        towardWaypoint(dt);
    } else if (!isHolding()) {
        towardTarget(getTarget(), dt);
    }
    onlyMoveBySpeed(dt);
    turnSprite(m_angle);
}

void hxProjectileActive::updateMaintainFirstAngle(float dt) {
    if (releaseHold(dt)) weaveToTarget();
}

void hxProjectileActive::towardWaypoint(float dt) {
    const float angleBefore = m_angle;
    const bool reached =
        towardTargetAndReturnReach(m_waypoints[m_nextWaypoint], dt, kWaypointReachSeconds * m_data.speed);
    // Shortened because the angle may wrap: going from 359 degrees to 1 counts as 2, not 358.
    m_turnedForWaypoint += std::abs(shortenTurn(m_angle - angleBefore));

    // A waypoint near the middle of the shot's tightest circle is never reached; one lap around it is enough.
    if (reached || m_turnedForWaypoint >= kFullTurn) {
        ++m_nextWaypoint;
        m_turnedForWaypoint = 0;
    }
}

void hxProjectileActive::towardTarget(const hxDefaultObject* target, float dt) {
    if (!target && m_retarget) target = findNewTarget();
    if (target) {
        towardTargetAndReturnReach(getCentreOf(*target), dt, 0);
    } else {
        boom(getPos(), nullptr);
    }
}

bool hxProjectileActive::towardTargetAndReturnReach(const CVector2<float>& point, float dt, float reachDistance) {
    if (point == getPos()) return true;

    const float desired = getAngleRad(getPos(), point);
    const float turn = shortenTurn(desired - m_angle);
    const float largestTurn = kTurnPerSecond * dt;
    // At 60 steps a second the largest turn is 6 degrees, so a direction 90 degrees off takes 15
    // steps. A smaller difference is taken whole, which keeps the shot from swinging past it.
    setCourse(std::abs(turn) <= largestTurn ? desired : m_angle + std::copysign(largestTurn, turn));
    return point.distanceTo(getPos()) <= reachDistance;
}

const hxDefaultObject* hxProjectileActive::findNewTarget() {
    const hxDefaultObject* target =
        getBattleObjects().findClosestObject(m_victims, getPos(), kRetargetRadius, {.visibleOnly = m_data.visibleOnly},
                                             [](const hxDefaultObject&) { return true; });
    if (target) m_targetId = target->getUniqueId();
    return target;
}

void hxProjectileActive::weaveToTarget() {
    if (const hxDefaultObject* target = getTarget()) makeRandomMovePos(target->getPos());
}

// For a target 900 away along x and a speed of 600, the spacing is 200, which gives 4 waypoints
// with a step of 180. They lie near 180, 360, 540 and 720, each shifted by up to a tenth of a
// step, with a sideways offset from drawSigned(45, 180).
void hxProjectileActive::makeRandomMovePos(const CVector2<float>& goal) {
    m_waypoints.clear();
    m_nextWaypoint = 0;

    const CVector2<float> way = goal - getPos();
    const bool isSteep = std::abs(way.x) < std::abs(way.y);
    const float length = std::abs(isSteep ? way.y : way.x);
    const float spacing = m_data.speed / kWaypointsPerSecond;
    // A target nearer than one spacing gets no waypoints and is steered at directly. This also
    // keeps zero speed and zero length out of the divisions below.
    if (spacing <= 0 || spacing > length) return;

    const int count = platform::truncateTo<int>(length / spacing);
    const float step = std::trunc(length / static_cast<float>(count + 1));
    const float halfLength = 0.5f * length;
    for (int i = 1; i <= count; ++i) {
        const float share = std::abs((static_cast<float>(i) * step + drawSigned(0, 0.1f * step)) / length);
        CVector2<float> waypoint = getPos() + way * share;
        (isSteep ? waypoint.x : waypoint.y) += drawSigned(0.1f * halfLength, 0.4f * halfLength);
        waypoint.y = std::max(waypoint.y, getFieldPosInMap());
        m_waypoints.push_back(waypoint);
    }
}

void hxProjectileActive::checkHitWithTargetAndBoom() {
    hxDefaultObject* target = getTarget();
    if (!target || !target->isCollidedWithRect(getHitSquare(getPos()))) return;
    sendHit(target, getPos(), false);
    boom(getPos(), target);
}
