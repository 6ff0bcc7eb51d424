/*
 * Runs a unit's attack as a small state machine and works out whom it may hit, where it should
 * stand and what the hit carries. While waiting, update counts the cool-down. castSkill picks a
 * target, starts the animation and switches to casting, where each listed frame, once reached,
 * leads to the subclass's doSendDamage. The end of the animation starts the cool-down again. The
 * subclasses share the helpers that draw a standing place and send or throw the hit.
 */
#include "battle/skills/game_object_skill.h"

#include <algorithm>
#include <cmath>

#include "battle/ai/ai_base.h"
#include "battle/skills/battlefield.h"
#include "battle/skills/combat_math.h"
#include "battle/skills/damage_data.h"
#include "battle/skills/game_object_skill_bomb.h"
#include "battle/skills/game_object_skill_heal.h"
#include "battle/skills/game_object_skill_melee.h"
#include "battle/skills/projectile_move.h"
#include "engine/sprites/gx_sprite.h"

namespace {

// Bounds the search in getCommonValidAttackPos. When every draw is unsuitable, the target's foot
// is used.
constexpr int kAttackPosTries = 32;
// The highest part of a target, as a share of its height, that an attacker lines up with.
constexpr float kHighestAim = 0.8f;

constexpr float kSlowestThrow = 250.0f;
constexpr float kFastestThrow = 300.0f;
constexpr float kThrowGravity = 200.0f;

// throwTargets passes over a unit that fails this test entirely: it neither flies nor gets the
// hit, which travels with flyAway.
bool isThrowable(const hxDefaultObject& unit) {
    return unit.isReceiveDamage() && unit.isVisibleToEnemy() && !unit.isBoss() && unit.getMoveSpeed() > 0;
}

}  // namespace

std::unique_ptr<hxGameObjectSkill> hxGameObjectSkill::make(SkillKind kind, hxDefaultObject* owner, int skillIndex) {
    std::unique_ptr<hxGameObjectSkill> skill;
    switch (kind) {
        case SkillKind::Melee: skill = std::make_unique<hxGameObjectSkillMelee>(owner, skillIndex); break;
        case SkillKind::Range: skill = std::make_unique<hxGameObjectSkillRange>(owner, skillIndex); break;
        case SkillKind::Heal: skill = std::make_unique<hxGameObjectSkillHeal>(owner, skillIndex); break;
        case SkillKind::Bomb: skill = std::make_unique<hxGameObjectSkillBomb>(owner, skillIndex); break;
        case SkillKind::None: break;
    }
    if (skill) skill->setSkillType(kind);
    return skill;
}

// Giving a falling unit its kind clears the wish to walk to an attack position. A later
// setNeedToMoveAttackPos can still set it.
void hxGameObjectSkill::setSkillType(SkillKind kind) {
    m_kind = kind;
    if (m_owner.hasMoveType(MoveType::Fall)) m_needToMoveAttackPos = false;
}

const hxGameObjectSkillData& hxGameObjectSkill::getSkillData() const {
    return m_owner.getSkillData(m_skillIndex);
}

float hxGameObjectSkill::getSkillMaxRange() const {
    return m_owner.getWeaponMaxRange(m_skillIndex);
}

ProjectileMove hxGameObjectSkill::getProjectileMove() const {
    return ProjectileMove{getSkillData().projectileMove};
}

bool hxGameObjectSkill::isArcShot() const {
    return getProjectileMove() == ProjectileMove::Lob || getProjectileMove() == ProjectileMove::Mortar;
}

// The rhythm.

void hxGameObjectSkill::update(float dt) {
    if (m_state == SKILL_STATE_WAITING) {
        updateSkillWaiting(dt);
    } else if (m_state == SKILL_STATE_CASTING) {
        updateSkillCast();
    }
}

// Every call restarts the timer, even one that names the current state. Suspending keeps a
// cool-down that has already ended, while the other states clear it. m_castingEnded is cleared
// only on entering the cast, so it stays set through the cool-down that follows.
void hxGameObjectSkill::setSkillState(SkillState state) {
    m_state = state;
    m_timer = 0;
    if (state != SKILL_STATE_SUSPENDED) m_waitingEnded = false;
    if (state == SKILL_STATE_CASTING) {
        m_attackFrameIndex = 0;
        m_waitForAnimationEnd = false;
        m_castingEnded = false;
    }
}

// A suspended skill stands still, because update handles only waiting and casting. The second
// group puts it back to waiting with a full cool-down, and also breaks off a cast under way. Other
// AI states leave the skill as it is.
void hxGameObjectSkill::setAiState(AiState state) {
    switch (state) {
        case AI_STATE_KNOCKBACK:
        case AI_STATE_HIT:
        case AI_STATE_LANDING: setSkillState(SKILL_STATE_SUSPENDED); break;
        case AI_STATE_WAIT:
        case AI_STATE_INIT:
        case AI_STATE_WANDER:
        case AI_STATE_MOVE:
        case AI_STATE_MOVE_POSITION:
        case AI_STATE_APPEAR:
        case AI_STATE_FORCE_WAIT: setSkillState(SKILL_STATE_WAITING); break;
        default: break;
    }
}

// Takes effect at the next update in the waiting state, not at once. A state change before then
// resets the timer and undoes it.
void hxGameObjectSkill::forceEndSkillWaiting() {
    m_timer = getSkillData().attackSpeed;
}

void hxGameObjectSkill::updateSkillWaiting(float dt) {
    if (m_waitingEnded) return;
    m_timer += dt;
    if (m_timer < getSkillData().attackSpeed) return;
    m_timer -= getSkillData().attackSpeed;
    m_waitingEnded = true;
}

void hxGameObjectSkill::castSkill(long targetId) {
    m_targetId = targetId;
    hxDefaultObject* target = acquireTarget();
    if (!target) return;
    // A target out of reach leaves the state alone, so a finished cool-down stays finished and the
    // cast can be tried again.
    if (!isCanAttack(target)) {
        m_owner.setMessage(hxMessage(COMMAND_CANNOT_ATTACK));
        return;
    }

    m_owner.setSpriteState(getSkillData().attackSpriteState);
    // Strikes are timed by frame number, so a frame left over from an earlier run could make them
    // fall due at once.
    m_owner.getSprite()->resetAnimation();
    setAlphaIfHidden(1.0f);
    setSkillState(SKILL_STATE_CASTING);
}

void hxGameObjectSkill::updateSkillCast() {
    if (m_castingEnded) return;

    const hxGxSprite& sprite = *m_owner.getSprite();
    // After the last strike the index lies past the end of the list, and this branch keeps it from
    // being used again.
    if (m_waitForAnimationEnd) {
        if (sprite.isEndAnimation()) finishCasting();
        return;
    }
    // A record that lists no frame strikes once, at the start.
    const std::vector<int>& frames = getSkillData().attackFrames;
    // At most one strike goes out per update. With frames 3 and 5 and an animation that jumps from
    // 2 to 6, the first goes out now and the second at the next update, if the animation is still
    // at 5 or later.
    if (frames.empty() || frames[m_attackFrameIndex] <= sprite.getFrameId()) doSkill();
}

void hxGameObjectSkill::doSkill() {
    hxDefaultObject* target = acquireTarget();
    // Nothing is counted without a target, so the same strike is tried again at the next update.
    if (!target) return;

    // The strike is counted before the check for a dead owner, so the cast can still run to its
    // end. With an empty list, 1 >= 0 holds at once.
    m_waitForAnimationEnd = ++m_attackFrameIndex >= std::ssize(getSkillData().attackFrames);
    if (m_owner.isDead()) return;
    doSendDamage(target);
    playAttackSound();
}

void hxGameObjectSkill::finishCasting() {
    m_castingEnded = true;
    m_waitForAnimationEnd = false;
    setSkillState(SKILL_STATE_WAITING);
    endAttackAnimation();
    setAlphaIfHidden(0.0f);
}

hxDefaultObject* hxGameObjectSkill::getTarget() const {
    return getBattleObjects().getAliveObject(m_targetId);
}

hxDefaultObject* hxGameObjectSkill::acquireTarget() {
    hxDefaultObject* target = getTarget();
    if (!target && m_owner.getAiBase()) target = m_owner.getAiBase()->getCloseEnemy();

    if (target) {
        // A substitute enemy is remembered, so the later strikes of the cast stay with it.
        m_targetId = target->getUniqueId();
    } else {
        m_owner.setMessage(hxMessage(COMMAND_NO_TARGET));
    }
    return target;
}

// A unit that its enemies cannot see shows itself only while it strikes.
void hxGameObjectSkill::setAlphaIfHidden(float alpha) {
    if (!m_owner.isVisibleToEnemy()) m_owner.getSprite()->setAlpha(alpha);
}

// Reach.

hxFactionForSearch hxGameObjectSkill::getTargetFaction() const {
    return hxFactionForSearch::enemiesOf(m_owner.getFaction());
}

// The target may be null. The null check has to stay first, since the later tests use the target.
bool hxGameObjectSkill::isCanAttack(hxDefaultObject* target) const {
    return target && isValidTargetPosition(target) && isValidAttackTarget(target) && isWithinEdgeReach(target);
}

bool hxGameObjectSkill::isValidAttackTarget(hxDefaultObject* target) const {
    return target != &m_owner && m_owner.isAttackableTarget(target);
}

bool hxGameObjectSkill::isValidAttackHeight(hxDefaultObject* target) const {
    return isValidAttackHeight(target, m_owner.getPos());
}

bool hxGameObjectSkill::isValidAttackHeight(hxDefaultObject* /*target*/, const CVector2<float>& /*position*/) const {
    return true;
}

// Relative to the owner's position, so that it can be added to a spot where the owner does not
// stand yet.
CVector2<float> hxGameObjectSkill::getFireOffset() const {
    return m_owner.getFirePos(m_skillIndex, 0) - m_owner.getPos();
}

bool hxGameObjectSkill::isWithinEdgeReach(hxDefaultObject* target) const {
    const float gap = target->getDistanceFromEdge(&m_owner);
    // Measures from the firing point instead of the body. A gap of 60, a body 40 wide and a fire
    // offset of 30 give 60 + 20 - 30 = 50, just within a range of 50.
    return gap + 0.5f * m_owner.getBodySize().x - std::abs(getFireOffset().x) <= getSkillMaxRange();
}

bool hxGameObjectSkill::isFireHeightOnBody(const hxDefaultObject& target, const CVector2<float>& position) const {
    const float height = position.y + getFireOffset().y;
    return getFootOf(target).y <= height && height <= getTopOf(target);
}

// Where to stand.

CVector2<float> hxGameObjectSkill::getValidAttackPos(hxDefaultObject* target) const {
    return getFootOf(*target);
}

CVector2<float> hxGameObjectSkill::getCommonValidAttackPos(hxDefaultObject* target, const Stance& stance) const {
    if (m_owner.getMoveSpeed() == 0) return m_owner.getPos();

    const bool canStay = m_owner.isNpc() && isCanAttack(target);
    for (int attempt = 0; attempt < kAttackPosTries; ++attempt) {
        // Drawn even by one who stays, since every later roll of the battle depends on the count of draws.
        const CVector2<float> spot = drawAttackPos(*target, stance);
        if (canStay) return m_owner.getPos();
        if (isOutOfRangeFrom(spot, *target) || (stance.heightCheck && !isValidAttackHeight(target, spot))) continue;

        const hxMapData& map = getBattleMap().getMapData();
        // Only x is held to the map, after the spot has passed its tests. With 100 tiles of width
        // 32, x stays between 0 and 3200.
        return {std::clamp(spot.x, 0.0f, static_cast<float>(map.width * map.tileWidth)), spot.y};
    }
    return getFootOf(*target);
}

// Draws the distance first and then, only for an owner that chooses its height, the height.
// Changing the order or number of these draws changes the later rolls of the battle.
CVector2<float> hxGameObjectSkill::drawAttackPos(const hxDefaultObject& target, const Stance& stance) const {
    CVector2<float> spot = getFootOf(target);

    const float distance = drawStandOff(target, stance.lowPercent, stance.highPercent);
    if (m_kind == SkillKind::Heal) {
        // A healer keeps its patient between itself and the enemy.
        spot.x += m_owner.getFaction() == Faction::Zombie ? -distance : distance;
    } else {
        spot.x = getApproachX(target, spot.x, distance);
    }

    const bool choosesHeight = stance.verticalChoice || m_owner.hasMoveType(MoveType::Fly);
    if (choosesHeight && !m_owner.hasMoveType(MoveType::Horz)) {
        const float fireY = getFireOffset().y;
        // The bounds keep the firing point on the target. For a flyer with fireY 20, a target at y
        // 100 with its foot there too, a head offset of 50 and a field line at 60, they are
        // max(60, 80, 100) = 100 and 100 + 40 - 20 = 120.
        spot.y = drawBetween(std::max({getFieldPosInMap(), target.getPos().y - fireY, spot.y}),
                             capForGroundMover(getHeightOn(target, kHighestAim) - fireY));
    } else if (keepsItsLine(m_owner)) {
        spot.y = m_owner.getPos().y;
    }
    return spot;
}

float hxGameObjectSkill::drawStandOff(const hxDefaultObject& target, int lowPercent, int highPercent) const {
    // The reach runs from the target's middle. A body 40 wide, a fire offset of 30 and a range of
    // 100 make 20 + 30 + 100 = 150, and a draw of 80 percent gives 120.
    const float reach = 0.5f * target.getBodySize().x + std::abs(getFireOffset().x) + getSkillMaxRange();
    return reach * static_cast<float>(hxLib::nextRandom(lowPercent, highPercent)) * 0.01f;
}

float hxGameObjectSkill::getApproachX(const hxDefaultObject& target, float anchorX, float distance) const {
    const float ownX = m_owner.getPos().x;
    // For an owner at 500 and an anchor at 300, a distance of 120 gives 420. A distance of 250
    // would give 550, behind the owner, and is held at 500.
    return target.getPos().x < ownX ? std::min(anchorX + distance, ownX) : std::max(anchorX - distance, ownX);
}

float hxGameObjectSkill::capForGroundMover(float y) const {
    return m_owner.hasMoveType(MoveType::Ground) ? std::min(y, getFieldPosInMap()) : y;
}

// The drawn distance can exceed the plain range, because it includes half the body and the fire
// offset. Arc shots are tested along x and flyers by the full distance. For other owners the draw
// is the only limit.
bool hxGameObjectSkill::isOutOfRangeFrom(const CVector2<float>& position, const hxDefaultObject& target) const {
    if (isArcShot()) return std::abs(position.x - target.getPos().x) > getSkillMaxRange();
    return m_owner.hasMoveType(MoveType::Fly) && position.distanceTo(target.getPos()) > getSkillMaxRange();
}

// Hitting.

void hxGameObjectSkill::makeDamageData(hxDamageData& data, hxDefaultObject* target) const {
    data.attackerId = m_owner.getUniqueId();
    data.damage = platform::truncateTo(m_owner.getGameObjectSkillDamage(m_skillIndex));
    data.criticalProbability = m_owner.getCriticalProbability();
    data.sourcePos = m_owner.getPos();
    // Without a target the position is zero, so a caller that passes null has to set it.
    data.hitPos = target ? target->getPos() + target->getRandomHitPos() : CVector2<float>{};
    data.infectionProbability = m_owner.getGameObjectData().infectionProbability;
    data.catchProbability = m_owner.getGameObjectData().catchProbability;
}

// Leaves the state, the timer and the count of strikes untouched, and stays silent if nothing was
// sent.
bool hxGameObjectSkill::attackTarget(hxDefaultObject* target) {
    const bool sent = doSendDamage(target);
    if (sent) playAttackSound();
    return sent;
}

void hxGameObjectSkill::sendDamageToTarget(hxDefaultObject* target, std::optional<CVector2<float>> hitPos, float range,
                                           int count) {
    hxDamageData hit;
    makeDamageData(hit, target);
    if (hitPos) hit.hitPos = *hitPos;

    // A positive throw value replaces the ordinary hit: the damage goes along with the flight, and
    // no skill effect is shown.
    if (getSkillData().throwValue > 0) {
        throwTargets(target, hit, range, count);
        return;
    }
    DamageResults results;
    hxDefaultObject::sendDamageToTarget(target, hit, range, count, &m_owner, getTargetFaction(), &m_owner, results,
                                        false);
    if (!results.empty()) showSkillEffect(*target, hit.hitPos);
}

void hxGameObjectSkill::throwTargets(hxDefaultObject* target, const hxDamageData& hit, float range, int count) {
    UnitList victims;
    getBattleObjects().findCloseBaseObjectList(getTargetFaction(), hit.hitPos, range, SearchShape::Circle, victims);
    // Taking the target out and putting it back in front lists it exactly once, whether or not the
    // search found it, and keeps the cut below from dropping it. If the search finds A, B and the
    // target and the count is 2, the target and A remain. A count of 0 or less sets no limit.
    std::erase(victims, target);
    victims.insert(victims.begin(), target);
    if (count > 0 && std::ssize(victims) > count) victims.resize(count);

    // Victims fly upward and away from the owner's side. One direction, taken from the hit
    // position, serves them all.
    const CVector2<float> away{hit.hitPos.x < m_owner.getPos().x ? -1.0f : 1.0f, 1.0f};
    for (hxDefaultObject* victim : victims) {
        if (isThrowable(*victim)) victim->flyAway(away, drawBetween(kSlowestThrow, kFastestThrow), kThrowGravity, hit);
    }
}

void hxGameObjectSkill::showSkillEffect(const hxDefaultObject& target, const CVector2<float>& position) const {
    const std::string& effectId = getSkillData().skillEffect;
    if (effectId.empty()) return;

    const bool flipX = m_owner.getSeeDir().x > 0;
    // One step above the target's own order, so that the target does not cover the effect.
    getBattleObjects()
        .addSpriteEffectObject(&getBattleMap(), effectId, position, EffectLifetime::UntilAnimationEnds, false, flipX)
        ->setDrawPriority(target.getLocalZOrder() + 1);
}

void hxGameObjectSkill::playAttackSound() const {
    if (!getSkillData().attackSound.empty()) hxGame::getInstance()->playSound(getSkillData().attackSound);
}
