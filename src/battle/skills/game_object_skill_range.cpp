/*
 * Fires projectiles and chooses the place to fire them from, both switched on the same flight
 * pattern. getValidAttackPos picks a spot, isCanAttack decides whether the target can be shot from
 * where the owner is, and doSendDamage builds one data record and hands a copy to each muzzle. For
 * each muzzle planLaunch settles aim, gravity and angle first; aim and gravity go into the making
 * of the shot, while the angle and the flight pattern are set on it afterwards. Spots and launches
 * draw random values, so two calls with the same target can differ.
 */
#include "battle/skills/game_object_skill_range.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "battle/skills/battlefield.h"
#include "battle/skills/combat_math.h"
#include "battle/skills/projectile_active.h"
#include "battle/skills/projectile_to_ground.h"
#include "engine/game_math.h"

namespace {

// The one unit that lobs from the air.
constexpr std::string_view kFlyingLobber = "zombie_10";
constexpr float kLobAngle = toRadians(20.0f);
constexpr float kLobScatter = 19.0f;

// A mortar shell lands between these shares of the target's width past its centre.
constexpr float kMortarNearFromGround = 0.1f;
constexpr float kMortarNearFromAir = 0.2f;
constexpr float kMortarFar = 0.8f;

// The fliers that fire homing shots from a perch of their own.
struct Perch {
    std::string_view unitId;
    int lowPercent;
    int highPercent;
    float highestOverhead;  // 0: level with the target's upper half. Otherwise for targets on the ground only.
};
constexpr Perch kPerches[] = {
    {"zombie_14", 30, 40, 96},
    {"human_17", 40, 60, 72},
    {"zombie_17", 70, 80, 0},
    {"human_19", 70, 80, 0},
};
// The lower end of the draw for an overhead perch, counted from the target's top: zombie_14 hovers
// 24 to 96 above it.
constexpr float kLowestOverhead = 24.0f;
constexpr int kPerchTries = 29;

// Spots are drawn at random and then tested, so the number of tries must be bounded; a fallback
// spot follows the last one.
constexpr int kAngledShotTries = 31;
constexpr float kAngledShotProbeLength = 1000.0f;
constexpr float kCeilingMargin = 100.0f;

// The gravity formulas divide by this. A shooter right above its aim point has no span at all, and is given one
// point's worth of it: its shot then drops steeply, as the formula tends to.
constexpr float kSpanRightAbove = 1.0f;

float getSpan(float distance) {
    return distance == 0.0f ? kSpanRightAbove : std::abs(distance);
}

// Rounds a height up to the next tile edge, counting rows down from the map's top. With 10 rows of
// 48 the map is 480 high: y = 100 gives row 7 and 480 - 336 = 144, while y = 96 is already an edge
// and stays 96. For y = 0 the row is taken from mapHeight - 1, which gives row 9 and an edge at 48
// instead of 0.
float getTileBoundaryAbove(float y) {
    const hxMapData& map = getBattleMap().getMapData();
    const int mapHeight = map.height * map.tileHeight;
    const int row =
        y == 0 ? (mapHeight - 1) / map.tileHeight
               : platform::truncateTo<int>((static_cast<float>(mapHeight) - y) / static_cast<float>(map.tileHeight));
    return static_cast<float>(mapHeight - map.tileHeight * row);
}

}  // namespace

hxGameObjectSkillRange::hxGameObjectSkillRange(hxDefaultObject* owner, int skillIndex)
    : hxGameObjectSkill(owner, skillIndex) {
    setNeedToMoveAttackPos(true);
}

bool hxGameObjectSkillRange::isCanAttack(hxDefaultObject* target) const {
    // In a bunker neither range nor height counts, and the target is not even looked at.
    if (m_owner.isInBunker()) return true;
    if (!target) return false;

    // The plain distance goes first: it is the cheapest test, and the one that a chase fails frame after frame.
    const float distance =
        isArcShot() ? std::abs(target->getPos().x - m_owner.getPos().x) : m_owner.getDistanceFromCenter(target);
    // For an arc shot the distance is the horizontal gap alone, so a target high above or far
    // below is not out of range for its height.
    return distance <= getSkillMaxRange() && isValidAttackHeight(target) && hxGameObjectSkill::isCanAttack(target);
}

bool hxGameObjectSkillRange::isValidAttackHeight(hxDefaultObject* target, const CVector2<float>& position) const {
    // A level shot cannot change height on its way, so its muzzle must already be level with the
    // body. The other patterns pass here at any height.
    return getProjectileMove() != ProjectileMove::Level || isFireHeightOnBody(*target, position);
}

// Shooting.

bool hxGameObjectSkillRange::doSendDamage(hxDefaultObject* target) {
    if (getSkillData().projectileId.empty()) return false;

    // Built once for the whole volley. fireProjectile takes it by value because planLaunch may
    // rewrite the first angle and hold time, and one muzzle's draw must not leak into the next.
    const hxProjectileData data = makeProjectileData(target);
    const int muzzles = m_owner.getFirePosSize(getSkillIndex());
    for (int muzzle = 0; muzzle < muzzles; ++muzzle)
        fireProjectile(target, data, muzzles, muzzle);
    return true;
}

hxProjectileData hxGameObjectSkillRange::makeProjectileData(hxDefaultObject* target) const {
    const hxGameObjectSkillData& skill = getSkillData();
    hxProjectileData data;
    data.spriteId = skill.projectileId;
    data.boomEffect = skill.skillEffect;
    data.boomSound = skill.projectileBoomSound;
    data.boomOption = m_owner.getProjectileBoomOption(getSkillIndex());
    data.parameter = m_owner.getProjectileParam1(getSkillIndex());
    data.speed = skill.projectileSpeed;
    data.firstAngle = skill.projectileFirstAngle;
    data.firstAngleHoldTime = skill.projectileFirstAngleMaintainTime;
    data.hitRadius = m_owner.getProjectileRadius(getSkillIndex());
    data.piercingCount = m_owner.getProjectilePiercingSize(getSkillIndex());
    data.piercingDamageRatios = m_owner.getProjectilePiercingDamageRatio(getSkillIndex());
    data.damageRange = platform::truncateTo<int>(skill.damageRange);
    data.damageTargetCount = skill.damageTargetCount;
    data.maxRange = getSkillMaxRange();
    // Virtual, so a derived skill puts its own hit into the same projectile; the healing skill
    // changes the damage and its type this way.
    makeDamageData(data.hit, target);
    return data;
}

void hxGameObjectSkillRange::fireProjectile(hxDefaultObject* target, hxProjectileData data, int firePosCount,
                                            int firePosIndex) {
    const CVector2<float> from = m_owner.getFirePos(getSkillIndex(), firePosIndex);
    // With several muzzles each one settles its own target, so one volley can be split between
    // enemies on both sides of the owner.
    if (firePosCount > 1) target = getTargetOnSideOf(from, target);
    Launch launch{from, getCentreOf(*target)};
    planLaunch(launch, data, *target);

    const ProjectileMove move = getProjectileMove();
    hxGameMap* map = &getBattleMap();
    hxProjectile* shot = nullptr;
    if (move == ProjectileMove::Homing) {
        // A homing shot is given the unit itself, not the planned aim point.
        shot = hxProjectileActive::make(map, m_owner, getTargetFaction(), from, *target, data, true);
    } else if (move == ProjectileMove::Drop || move == ProjectileMove::Glide) {
        shot = hxProjectileToGround::make(map, m_owner, getTargetFaction(), from, launch.aim, data, launch.gravity);
    } else {
        shot = hxProjectile::make(map, m_owner, getTargetFaction(), from, launch.aim, data, launch.gravity);
    }

    shot->setProjectFlyType(move);
    shot->setDrawPriority(m_owner.getDrawPriority() + m_owner.getProjectileZOrder(getSkillIndex()));
    // This replaces the angle only, not the velocity that the shot got from its aim when it was
    // made. The first step therefore still follows the aim, and the new angle takes over when
    // gravity next rebuilds the velocity.
    if (launch.angle) shot->setRad(*launch.angle);
    // A dropped shot can be burst by tapping. The flag is added to the object type with an OR, so
    // that it remains a projectile as well, and each tap then counts down from projectileTapCount.
    if (move == ProjectileMove::Drop) {
        getBattleObjects().addTouchableObject(shot);
        shot->setObjectType(shot->getObjectType() | ObjectType::Touchable);
        shot->setRemainHitCnt(m_owner.getGameObjectData().projectileTapCount);
    }
}

// A muzzle does not fire across its owner's body while there is an enemy on its own side.
hxDefaultObject* hxGameObjectSkillRange::getTargetOnSideOf(const CVector2<float>& firePos, hxDefaultObject* target) {
    const float ownX = m_owner.getPos().x;
    const bool muzzleIsLeft = firePos.x < ownX;
    // With the owner at x = 100 and a muzzle at 90, a target at 150 lies across the body, and the
    // closest enemy to the left is taken instead. A target at exactly 100 is not across for either
    // side.
    const bool isAcross = muzzleIsLeft ? target->getPos().x > ownX : target->getPos().x < ownX;
    if (!isAcross) return target;

    hxDefaultObject* nearer =
        m_owner.getCloseEnemy(this, muzzleIsLeft ? SearchDirection::Left : SearchDirection::Right);
    return nearer ? nearer : target;
}

void hxGameObjectSkillRange::planLaunch(Launch& launch, hxProjectileData& data, const hxDefaultObject& target) const {
    switch (getProjectileMove()) {
        case ProjectileMove::Level: launch.aim.y = launch.from.y; break;
        case ProjectileMove::Lob:
            // A lob with a hold time starts at its first angle and gets its gravity when the hold
            // ends, so there is nothing to plan here.
            if (data.firstAngleHoldTime <= 0) planLob(launch, data, target);
            break;
        case ProjectileMove::Mortar: planMortar(launch, data, target); break;
        case ProjectileMove::Raised:
            // A muzzle below the target's top fires level. One at or above it aims down at a
            // random height on the body.
            launch.aim.y =
                launch.from.y < getTopOf(target) ? launch.from.y : drawBetween(getFootOf(target).y, getTopOf(target));
            break;
        // Makes the shot start at its first angle instead of turning towards the aim.
        case ProjectileMove::Angled: data.useFirstAngle = true; break;
        case ProjectileMove::Glide: launch.aim.y = getTileBoundaryAbove(target.getPos().y); break;
        default: break;
    }
}

void hxGameObjectSkillRange::planLob(Launch& launch, const hxProjectileData& data,
                                     const hxDefaultObject& target) const {
    // The scatter changes the distance that the gravity is computed for, so the shot lands short
    // or long while its launch angle stays the same.
    float distance = std::abs(launch.from.x - launch.aim.x) + drawSigned(0, kLobScatter);
    if (m_owner.getGameObjectData().id == kFlyingLobber) distance -= 0.5f * target.getBodySize().y;

    // To the left this is 200 degrees, to the right -20. Both have the same sine, so the shot
    // rises equally steeply on either side.
    launch.angle = launch.aim.x < launch.from.x ? kHalfTurn + kLobAngle : -kLobAngle;
    // The range formula of a throw, solved for gravity. At speed 300 and distance 200 it gives
    // 90000 * sin(40°) / 200, about 289; half the distance needs twice the gravity.
    launch.gravity = 2.0f * data.speed * data.speed * std::sin(kLobAngle) * std::cos(kLobAngle) / getSpan(distance);
}

void hxGameObjectSkillRange::planMortar(Launch& launch, hxProjectileData& data, const hxDefaultObject& target) const {
    // The spread is a random percentage of the first angle, up to projectileMoveParam1. With 10
    // and a first angle of -60 it is at most 6 degrees in size, so the elevation falls between 54
    // and 66 and the stored first angle between -54 and -66.
    const float spread = drawBetween(0, getSkillData().projectileMoveParam1 * 10.0f) * 0.1f * data.firstAngle * 0.01f;
    const float elevation = spread * static_cast<float>(hxLib::getRandomSign()) - data.firstAngle;
    data.firstAngle = -elevation;
    data.useFirstAngle = true;
    // Gravity does not act during a hold, and the landing point is computed for a shot that is
    // pulled down from the start.
    data.firstAngleHoldTime = 0;

    const float lift = 2.0f * std::sin(toRadians(elevation)) * std::cos(toRadians(elevation)) * data.speed * data.speed;
    const auto gravityToLandAt = [&](float share) {
        return lift / getSpan(launch.from.x - (launch.aim.x + share * target.getBodySize().x));
    };
    const float nearGravity = gravityToLandAt(keepsItsLine(m_owner) ? kMortarNearFromGround : kMortarNearFromAir);
    const float farGravity = gravityToLandAt(kMortarFar);
    // Which landing point needs more gravity depends on the shooter's side. With the aim at 200
    // and a width of 40, the points 204 and 232 are 204 and 232 away from a shooter at 0, but 196
    // and 168 away from one at 400. The bounds are therefore sorted before the draw.
    launch.gravity = drawBetween(std::min(nearGravity, farGravity), std::max(nearGravity, farGravity));
}

float hxGameObjectSkillRange::getGravityByTarget(const CVector2<float>& from, const CVector2<float>& to,
                                                 const hxProjectileData& data) {
    // Callers that want a level throw must clear firstAngle first, or they get no gravity at all.
    if (data.firstAngle != 0) return 0;
    const float span = getSpan(from.x - to.x);
    // The flight lasts span / speed, and in that time the shot must fall the height difference. At
    // speed 200, span 100 and height 50 it flies 0.5 seconds, and gravity 400 makes it fall 0.5 *
    // 400 * 0.25 = 50. Since sizes alone count, the two points can be swapped.
    return 2.0f * data.speed * data.speed * std::abs(from.y - to.y) / (span * span);
}

// Where to stand.

CVector2<float> hxGameObjectSkillRange::getValidAttackPos(hxDefaultObject* target) const {
    switch (getProjectileMove()) {
        case ProjectileMove::Level: return getLevelFirePos(target);
        case ProjectileMove::Homing: return getHomingPos(target);
        case ProjectileMove::Lob:
            if (m_owner.getGameObjectData().id == kFlyingLobber) return getLobPos(target);
            break;
        case ProjectileMove::Mortar:
            if (keepsItsLine(m_owner)) return getCommonValidAttackPos(target, kAnyHeightStance);
            return getRaisedPos(target, getHeightOn(*target, 0.5f), getFireOffset().y);
        case ProjectileMove::Raised:
            if (!keepsItsLine(m_owner)) return getRaisedPos(target, getHeightOn(*target, 0.4f));
            break;
        case ProjectileMove::Angled: return getAngledShotPos(*target);
        default: break;
    }
    return getCommonValidAttackPos(target, kDefaultStance);
}

CVector2<float> hxGameObjectSkillRange::getLevelFirePos(hxDefaultObject* target) const {
    const float x = getCommonValidAttackPos(target, kAnyHeightStance).x;
    const float fireY = getFireOffset().y;
    const float foot = getFootOf(*target).y;
    // Keeps the muzzle level with the body. With the foot at 100, the top at 180, the ground lower
    // and a fire offset of 30, the owner stands between 100 and 150 if the cap does not bite, and
    // so fires between 130 and 180.
    const float y =
        drawBetween(std::max({getFieldPosInMap(), foot - fireY, foot}), capForGroundMover(getTopOf(*target) - fireY));
    // A zombie takes the x alone and stays at its present height.
    return {x, m_owner.getFaction() == Faction::Zombie ? m_owner.getPos().y : y};
}

CVector2<float> hxGameObjectSkillRange::getHomingPos(hxDefaultObject* target) const {
    const Perch* perch = std::ranges::find(kPerches, std::string_view(m_owner.getGameObjectData().id), &Perch::unitId);
    // The end test must come first, since the perch is read right after it. Overhead perches are
    // not used against fliers.
    if (perch == std::end(kPerches) || (perch->highestOverhead > 0 && target->hasMoveType(MoveType::Fly))) {
        return getCommonValidAttackPos(target, kDefaultStance);
    }

    const float headY = target->getHeadPos().y;
    for (int attempt = 0; attempt < kPerchTries; ++attempt) {
        // Only the x of this draw is kept; the next statement replaces the height. The pair may
        // then be out of range, so it is measured and drawn again if needed.
        CVector2<float> spot = getCommonValidAttackPos(target, {perch->lowPercent, perch->highPercent, true, true});
        spot.y = perch->highestOverhead > 0 ? getTopOf(*target) + drawBetween(kLowestOverhead, perch->highestOverhead)
                                            : target->getPos().y + drawBetween(0.5f * headY, headY);
        if (spot.distanceTo(target->getPos()) <= getSkillMaxRange()) return spot;
    }
    return getCommonValidAttackPos(target, kDefaultStance);
}

CVector2<float> hxGameObjectSkillRange::getLobPos(hxDefaultObject* target) const {
    const float x = getCommonValidAttackPos(target, kAnyHeightStance).x;
    // One tile above the target plus 30 to 80 percent of its body height: a body of 60 adds 18 to
    // 48.
    return {x, target->getPos().y + DEFAULT_TILE_WIDTH + target->getBodySize().y * drawBetween(30, 80) * 0.01f};
}

CVector2<float> hxGameObjectSkillRange::getRaisedPos(hxDefaultObject* target, float baseY, float fireY) const {
    const float x = getCommonValidAttackPos(target, kAnyHeightStance).x;
    // For a base of 140, a body of 80 and fireY of 20 the draw runs from 120 to 200. Ground level
    // lifts the lower end if it is higher.
    return {x, drawBetween(std::max(getFieldPosInMap(), baseY - fireY), baseY + target->getBodySize().y - fireY)};
}

// The shot cannot be aimed, so the owner looks for a spot from which its fixed line runs through the target.
CVector2<float> hxGameObjectSkillRange::getAngledShotPos(const hxDefaultObject& target) const {
    const float angle = toRadians(mirrorForHeading(getSkillData().projectileFirstAngle, m_owner.getMoveDir()));
    // The flight line is tested as a segment of this length, so a target farther along it than
    // 1000 is not found.
    const CVector2<float> line = unitVector(velocityAt(angle, 1)) * kAngledShotProbeLength;
    const CVector2<float> foot{target.getPos().x, std::max(getFieldPosInMap(), target.getPos().y)};
    const CVector2<float> top{foot.x, capForGroundMover(getTopOf(target))};
    const float ceiling = getBattleMap().getScreenSize().height - kCeilingMargin;

    CVector2<float> spot;
    for (int attempt = 0; attempt < kAngledShotTries; ++attempt) {
        spot.x = getApproachX(target, foot.x, drawStandOff(target, 80, 100));
        // A line that climbs can meet the target only from below, and one that falls only from
        // above, so the draw is limited to the matching side of the foot.
        spot.y = line.y > 0 ? drawBetween(0, foot.y) : drawBetween(foot.y, ceiling);
        const CVector2<float> muzzle = spot + getFireOffset();
        if (CVector2<float> crossing; lineOverlapPoint(muzzle, muzzle + line, top, foot, crossing)) return spot;
    }
    // No tried spot had the target on its line. The last x is kept, with a height between the
    // target's upper part and the ceiling.
    return {spot.x, drawBetween(getHeightOn(target, 0.8f), ceiling)};
}
