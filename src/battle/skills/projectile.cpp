/*
 * Moves a shot frame by frame, looks for what it runs into, and ends it with a burst or silently
 * off the screen. init stores the data, enters the shot into the battle and sets its first course;
 * from then on update calls fly, which moves first and then runs the checks until one succeeds.
 * Damage goes out through sendHit, while boom shows the effect and marks the shot for removal, so
 * a marked shot must be skipped until it is gone. Angle, velocity and gravity time together
 * describe the path.
 */
#include "battle/skills/projectile.h"

#include "battle/skills/battlefield.h"
#include "battle/skills/combat_math.h"
#include "battle/skills/game_object_skill_range.h"
#include "engine/game_math.h"
#include "engine/sprites/sprite_manager.h"

namespace {

// A longer step is also tested on the way, so that a fast shot cannot jump a body.
constexpr float kSweepStep = 24.0f;
constexpr float kDiveScatter = 21.0f;

constexpr float kDamageKeptPerPierce = 0.8f;
constexpr int kPierceEffectZ = 299'999'980;

// The burst of a hit that is weaker or stronger than these is exaggerated by as much again.
constexpr float kWeakBurst = 0.75f;
constexpr float kStrongBurst = 1.25f;

hxSpriteEffectObject& showEffect(const std::string& id, const CVector2<float>& point) {
    return *getBattleObjects().addSpriteEffectObject(&getBattleMap(), id, point, EffectLifetime::UntilAnimationEnds);
}

}  // namespace

hxProjectile* hxProjectile::make(platform::Node* parent, const hxDefaultObject& owner,
                                 const hxFactionForSearch& victims, const CVector2<float>& from,
                                 const CVector2<float>& to, const hxProjectileData& data, float gravity,
                                 bool rotateWithPath) {
    return platform::create<hxProjectile>(parent, owner, victims, from, to, data, gravity, rotateWithPath);
}

bool hxProjectile::init(platform::Node* parent, const hxDefaultObject& owner, const hxFactionForSearch& victims,
                        const CVector2<float>& from, const CVector2<float>& to, const hxProjectileData& data,
                        float gravity, bool rotateWithPath) {
    // Must come first: the hold time, position and sprite that the course below depends on are set
    // in it, and it copies the data, which would overwrite a source position stored earlier.
    enterBattle(parent, owner, victims, from, data);
    m_data.hit.sourcePos = from;
    m_targetPoint = to;
    m_gravity = gravity;
    m_rotateWithPath = rotateWithPath;

    if (isHolding() || data.useFirstAngle) {
        launchAtFirstAngle(owner);
    } else {
        updateAngle();
    }
    return true;
}

void hxProjectile::enterBattle(platform::Node* parent, const hxDefaultObject& owner, const hxFactionForSearch& victims,
                               const CVector2<float>& from, const hxProjectileData& data) {
    m_data = data;
    m_victims = victims;
    // The shooter is remembered by id and looked up when needed, because the shot can outlive it.
    m_ownerId = owner.getUniqueId();
    m_holdTimeLeft = data.firstAngleHoldTime;
    m_piercingsLeft = data.piercingCount;
    m_previousPos = from;
    setPos(from);

    // A shot whose picture is missing still does its work.
    hxGxSprite* sprite = hxSpriteManager::getInstance()->makeGxsprite(data.spriteId);
    // The empty sprite stands in because turning and flipping use the sprite without a null test.
    setSprite(sprite ? sprite : hxGxSprite::create());
    hxGame::getInstance()->addSpriteForRemoveAfterStageEnd(data.spriteId);

    setObjectType(ObjectType::Projectile);
    parent->addChild(this);
    setDrawPriority(owner.getDrawPriority() - 1);
    getBattleObjects().addObject(this);
}

hxDefaultObject* hxProjectile::getParents() const {
    return getBattleObjects().getUnit(m_ownerId);
}

void hxProjectile::update(float dt) {
    // A shot may burst as it is made, or by a tap, and is then updated once more before it goes.
    if (isMarkedForRemoval()) return;
    hxObject::update(dt);
    fly(dt);
}

void hxProjectile::setMessage(const hxMessage& message) {
    if (message.getCommand<BattleCommand>() != COMMAND_TOUCH_ME || isMarkedForRemoval()) return;
    // With a count of 3 the third tap bursts the shot. Without a count being set, the first one
    // does. No damage is sent.
    if (--m_tapsLeft <= 0) boom(getPos(), nullptr);
}

void hxProjectile::fly(float dt) {
    move(dt);
    // The order matters, as the first success skips the rest. A pierced enemy counts as success
    // too, so that frame has no ground or screen check although the shot flies on.
    const bool hasEnded = checkHitWithEnemyAndBoom(getPos()) || checkHitAlongStep() || checkHitWithLand() ||
                          checkWeaponRangeAndBoom() || checkHitWitTargetGroundAndRemove();
    if (!hasEnded) checkOutofScreenAndRemove();
}

// Flight.

void hxProjectile::launchAtFirstAngle(const hxDefaultObject& owner) {
    setCourse(toRadians(mirrorForHeading(m_data.firstAngle, owner.getMoveDir())));
    turnSprite(m_angle);
}

void hxProjectile::updateAngle() {
    // Two equal points give no direction, so the course is left as it was.
    if (m_targetPoint == getPos()) return;
    setCourse(getAngleRad(getPos(), m_targetPoint));
    if (m_rotateWithPath) {
        turnSprite(m_angle);
    } else {
        m_flipped = m_targetPoint.x < getPos().x;
        getSprite()->setFlipX(m_flipped);
    }
}

void hxProjectile::setCourse(float radians) {
    m_angle = radians;
    m_velocity = velocityAt(radians, m_data.speed);
}

void hxProjectile::turnSprite(float radians) {
    getSprite()->setRotation(toDegrees(radians));
}

void hxProjectile::move(float dt) {
    // Ending the hold comes first so that a dive gets its gravity in this same frame. The step
    // still uses the velocity of the frame before, and applyGravity prepares the next one.
    updateForFirstAngle(dt);
    onlyMoveBySpeed(dt);
    if (m_rotateWithPath && getPos() != m_previousPos) turnSprite(getAngleRad(m_previousPos, getPos()));
    applyGravity(dt);
}

void hxProjectile::onlyMoveBySpeed(float dt) {
    m_previousPos = getPos();
    setPos(m_previousPos + m_velocity * dt);
}

bool hxProjectile::releaseHold(float dt) {
    if (!isHolding()) return false;
    m_holdTimeLeft -= dt;
    // With 0.03 seconds left and frames of 0.02, the first call leaves 0.01 and returns false, the
    // second goes below zero and returns true, and later calls stop at the test above.
    return !isHolding();
}

void hxProjectile::updateForFirstAngle(float dt) {
    if (!releaseHold(dt)) return;
    const bool dives =
        m_move == ProjectileMove::Glide || (m_move == ProjectileMove::Lob && m_targetPoint.y < getPos().y);
    if (!dives) return;

    // From here on it is a level throw that falls on the target, give or take.
    const float scatter = drawBetween(0, kDiveScatter);
    const CVector2<float> aim{m_targetPoint.x + static_cast<float>(hxLib::getRandomSign()) * scatter, m_targetPoint.y};
    // Has to be cleared before the next call, which returns 0 for any other first angle.
    m_data.firstAngle = 0;
    m_gravity = hxGameObjectSkillRange::getGravityByTarget(aim, getPos(), m_data);
    m_angle = m_targetPoint.x > getPos().x ? 0 : kHalfTurn;
}

void hxProjectile::applyGravity(float dt) {
    if (isHolding() || m_gravity == 0) return;
    m_gravityTime += dt;
    // The velocity is rebuilt from the launch angle and the whole fall so far, not added to frame
    // by frame. At gravity 400 the shot has lost 200 of upward speed after half a second. m_angle
    // must therefore stay the launch angle, or the fall would be counted twice.
    m_velocity = velocityAt(m_angle, m_data.speed);
    m_velocity.y -= m_gravity * m_gravityTime;
}

// What it may run into.

hxRect<float> hxProjectile::getHitSquare(const CVector2<float>& point) const {
    const float radius = m_data.hitRadius;
    return {point.x - radius, point.y - radius, point.x + radius, point.y + radius};
}

bool hxProjectile::checkHitWithEnemyAndBoom(const CVector2<float>& point) {
    hxDefaultObject* unit =
        getBattleObjects().findFirstObject(m_victims, getHitSquare(point), {.visibleOnly = m_data.visibleOnly});
    if (!unit || unit->getUniqueId() == m_ownerId) {
        // Forgetting the pierced unit once nothing is touched lets the shot hit it again if they
        // meet later. While they still overlap, the id keeps it from being hit in each frame.
        m_lastPiercedId = kNoObjectId;
        return false;
    }
    if (unit->getUniqueId() == m_lastPiercedId) return false;

    // Sent before piercing, so that this enemy takes the damage ratio as it stands and the
    // reduction applies to the next one.
    sendHit(unit, point, m_data.boomPerHit);
    if (m_piercingsLeft > 0 && hxLib::isMatchProbabilityFloat(m_data.piercingProbability)) {
        pierce(point, *unit);
    } else {
        boom(point, unit);
    }
    return true;
}

bool hxProjectile::checkHitAlongStep() {
    const CVector2<float> step = getPos() - m_previousPos;
    // A step of 100 makes 4 parts and is tested at 25, 50 and 75; its end was tested before. Below
    // 48 there is at most one part, and nothing is tested in between.
    const int parts = platform::truncateTo<int>(step.length() / kSweepStep);
    for (int part = 1; part < parts; ++part) {
        const CVector2<float> point = m_previousPos + step * (static_cast<float>(part) / static_cast<float>(parts));
        if (checkHitWithEnemyAndBoom(point)) {
            // Pulls the shot back to where it hit, so that after a pierce the next step starts
            // there and skips no ground.
            setPos(point);
            return true;
        }
    }
    return false;
}

bool hxProjectile::checkHitWithLand() {
    if (getPos().y > getFieldPosInMap()) return false;
    boom(getPos(), nullptr);
    return true;
}

bool hxProjectile::checkHitWitTargetGroundAndRemove() {
    // A shot that is still rising is let through, so one fired from below this height can climb
    // past it first.
    if (!m_groundHeight || getPos().y > *m_groundHeight || m_velocity.y > 0) return false;
    boom(getPos(), nullptr);
    return true;
}

void hxProjectile::checkOutofScreenAndRemove() {
    if (m_vanishesOffScreen && getBattleMap().isOutOfScreen(this)) removeMe();
}

// Hitting.

DamageResults hxProjectile::sendHit(hxDefaultObject* unit, const CVector2<float>& point, bool boomPerHit) {
    m_data.hit.hitPos = point;
    DamageResults results;
    hxDefaultObject::sendDamageToTarget(unit, m_data.hit, static_cast<float>(m_data.damageRange),
                                        m_data.damageTargetCount, getParents(), m_victims, nullptr, results,
                                        boomPerHit);
    return results;
}

void hxProjectile::pierce(const CVector2<float>& point, const hxDefaultObject& unit) {
    m_lastPiercedId = unit.getUniqueId();
    --m_piercingsLeft;
    showBoomEffect(point, &unit);
    showEffect("effect_68", point).setLocalZOrder(kPierceEffectZ);
    // The loss builds up: full damage, then 0.8, then 0.64.
    m_data.hit.damageRatio *= kDamageKeptPerPierce;
}

void hxProjectile::boom(const CVector2<float>& point, const hxDefaultObject* unit) {
    showBoomEffect(point, unit);
    removeMe();
}

void hxProjectile::showBoomEffect(const CVector2<float>& point, const hxDefaultObject* unit) const {
    // Without an effect the burst is silent too, as the sound is played at the end.
    if (m_data.boomEffect.empty()) return;

    hxSpriteEffectObject& effect = showEffect(m_data.boomEffect, point);
    if (m_rotateBoomEffect) {
        effect.setRotation(toDegrees(m_angle));
    } else if (hxGxSprite* sprite = effect.getSprite()) {
        sprite->setFlipX(m_flipped);
    }
    // Multiplied, not set, so that a scale the effect already has is kept.
    effect.setScale(getBoomEffectScale() * effect.getScale());
    effect.setDrawPriority((unit ? unit->getDrawPriority() : getDrawPriority()) + 1);
    if (!m_data.boomSound.empty()) hxGame::getInstance()->playSound(m_data.boomSound);
}

float hxProjectile::getBoomEffectScale() const {
    if (m_data.boomEffectScaleOverride) return *m_data.boomEffectScaleOverride;
    // A shot with splash shows its burst at normal size, whatever its damage ratio.
    if (m_data.damageRange > 0) return 1.0f;

    const float scale = m_data.boomEffectScale * m_data.hit.damageRatio;
    // A scale of 0.5 shrinks to 0.375 and one of 1.6 grows to 2, while 1 stays as it is.
    if (scale < kWeakBurst) return scale * kWeakBurst;
    return scale > kStrongBurst ? scale * kStrongBurst : scale;
}
