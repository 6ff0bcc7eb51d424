// How hxAiBase chooses, holds and chases a target.
#include <cmath>

#include "battle/ai/ai_base.h"
#include "battle/components/move_component.h"
#include "battle/skills/battlefield.h"
#include "battle/skills/combat_math.h"
#include "battle/skills/game_object_skill.h"
#include "battle/unit/commands.h"
#include "battle/unit/default_object.h"
#include "engine/message.h"

namespace {

constexpr float kArrivalDistance = 2.0f;
constexpr float kStandstillSpeed = 0.5f;

const std::vector<int> kNoPriority;

// Along one axis. A unit that barely moves along it will never come closer, which counts as arriving too.
bool hasArrived(float position, float goal, float direction, float speed) {
    // A level heading has a y of 0, so its last test holds and that axis counts as arrived
    // whatever the height difference. At speed 100, a direction of 0.004 gives 0.4 and counts as
    // well.
    return isAtOrBeyond(position, goal, direction) || std::abs(position - goal) <= kArrivalDistance ||
           std::abs(direction * speed) <= kStandstillSpeed;
}

bool isOnTheMove(const hxDefaultObject& unit) {
    const hxMoveComponent* legs = unit.getMoveComponent();
    return unit.isNpc() && unit.getMoveSpeed() > 0 && legs && legs->isMoving();
}

}  // namespace

void hxAiBase::setTarget(hxDefaultObject* target) {
    // The old target is released before the new one is told. If both are the same object, the
    // other order would remove the entry just made.
    if (hxDefaultObject* previous = getTarget()) previous->removeTargetMe(&getUnit());
    if (target) target->setTargetMe(&getUnit());
    m_targetId = target ? target->getUniqueId() : kNoObjectId;
}

hxDefaultObject* hxAiBase::getTarget() const {
    // Only the id is kept and it is looked up on each call, so no pointer outlives the target.
    return m_targetId == kNoObjectId ? nullptr : getBattleObjects().getAliveObject(m_targetId);
}

void hxAiBase::loseTarget() {
    // Cleared before the event, so the state that the event leads to starts without a target.
    setTarget(nullptr);
    setEvent(AI_EVENT_ENEMY_NOT_EXIST);
}

hxDefaultObject* hxAiBase::getCloseEnemy() const {
    return getUnit().getCloseEnemy(getUnit().getEyeSight(), kNoPriority, false, m_castSkill, SearchDirection::Any);
}

bool hxAiBase::checkCloseEnemyAndMove() {
    // The second search runs only if the first finds nothing. By then ENEMY_NOT_EXIST has been
    // raised and may have taken the unit from WAIT to WANDER.
    return checkCloseEnemyAndMove(getUnit().getEyeSight(), true) || checkDefaultEyeSightAndMove();
}

bool hxAiBase::checkDefaultEyeSightAndMove() {
    return checkCloseEnemyAndMove(getUnit().getEyeSight(), getUnit().getAttackPriority(0), true);
}

bool hxAiBase::checkCloseEnemyAndMove(float range, bool usePriority) {
    return checkCloseEnemyAndMove(range, usePriority ? getUnit().getAttackPriority(0) : kNoPriority, true);
}

bool hxAiBase::checkCloseEnemyAndMove(float range, const std::vector<int>& priority, bool targetMeCheck) {
    hxDefaultObject* enemy = getUnit().getCloseEnemy(range, priority, targetMeCheck, m_castSkill, SearchDirection::Any);
    // The target must be set before the event: SEE_ENEMY may enter MOVE at once, and MOVE without
    // a target falls back to WAIT.
    setTarget(enemy);
    setEvent(enemy ? AI_EVENT_SEE_ENEMY : AI_EVENT_ENEMY_NOT_EXIST);
    return enemy != nullptr;
}

void hxAiBase::acceptSeeMe(const hxMessage& message) {
    const float chance = drawBetween(message.getMessageFloat(2), message.getMessageFloat(3));
    if (!hxLib::isMatchProbability(platform::truncateTo<int>(chance))) return;

    hxDefaultObject* decoy = getBattleObjects().getAliveObject(message.getMessageLong(1));
    if (!decoy || !getUnit().isAttackableTarget(decoy)) return;
    const hxDefaultObject* target = getTarget();
    // A unit already drawn to this object, or to another whose isSeeMe holds, keeps its target.
    if (target && (target == decoy || target->isSeeMe())) return;
    if (m_castSkill && !m_castSkill->isValidTargetPosition(decoy)) return;

    setTarget(decoy);
    // During ATTACK this event has no row, so the target changes but the attack runs on.
    setEvent(AI_EVENT_FORCE_SEE_ENEMY);
}

bool hxAiBase::setSeeAndMoveToTarget() {
    hxDefaultObject* target = getTarget();
    if (!target) return false;

    updateAttackPos(*target);
    // Turning does not depend on speed: a unit that cannot walk still faces the attack position.
    if (m_castSkill) head(getDirectionTo(m_attackPos));
    if (getUnit().getMoveSpeed() > 0) run();
    return true;
}

bool hxAiBase::checkReachAttackablePositionAndAttack() {
    if (!m_castSkill) m_castSkill = getUnit().getGameObjectSkill(0);

    hxDefaultObject* target = getTarget();
    // The tests run in order, and the first that holds ends the chase. False means that an event
    // has been raised and the state may have changed, so the caller must stop there.
    if (!target || (m_castSkill && !m_castSkill->isValidTargetPosition(target))) {
        loseTarget();
        return false;
    }
    if (isInReach(*target)) {
        setEvent(AI_EVENT_ATTACK_TARGET);
        return false;
    }
    if (isHealed(*target)) {
        loseTarget();
        return false;
    }
    // A collision is only reported; the chase goes on.
    if (getUnit().isCollidedWith(target)) collideWith(target->getUniqueId());
    return true;
}

void hxAiBase::updateMove() {
    // Reach is tested on every update, but steering waits for a decision.
    if (!checkReachAttackablePositionAndAttack() || !takeDecision()) return;

    // Looked up again, since a collision may have been the end of it.
    hxDefaultObject* target = getTarget();
    if (!target || isHealed(*target) || getBattleMap().isOutOfScreen(target)) {
        loseTarget();
    } else if (getUnit().hasMoveType(MoveType::Fall)) {
        getUnit().setSeeDir(unitVector({target->getPos().x - getUnit().getPos().x, 0}));
    } else {
        // A target that stands still keeps the position worked out earlier, which saves asking the
        // skill again.
        if (m_attackPosDirty || isOnTheMove(*target)) updateAttackPos(*target);
        steerToAttackPos(*target);
    }
}

void hxAiBase::updateAttackPos(hxDefaultObject& target) {
    m_attackPos = m_castSkill ? m_castSkill->getValidAttackPos(&target) : target.getPos();
    m_attackPosDirty = false;
}

void hxAiBase::steerToAttackPos(hxDefaultObject& target) {
    const CVector2<float> position = getUnit().getPos();
    const CVector2<float> heading = getUnit().getMoveDir();
    const float speed = getUnit().getMoveSpeed();
    const bool arrivedInX = hasArrived(position.x, m_attackPos.x, heading.x, speed);
    const bool arrivedInY = hasArrived(position.y, m_attackPos.y, heading.y, speed);
    // The unit stands where it meant to attack from and still cannot. Giving up the target leads
    // to WAIT and a new search, where it would otherwise stand there for good.
    if (arrivedInX && arrivedInY && !isInReach(target)) {
        loseTarget();
        return;
    }

    const CVector2<float> direction = getDirectionTo(m_attackPos);
    if (arrivedInX) getUnit().setSeeDir(direction);
    getUnit().setMoveDir(direction);
}

// A unit without a skill follows its target about and never gets it in reach.
bool hxAiBase::isInReach(hxDefaultObject& target) const {
    return m_castSkill && m_castSkill->isCanAttack(&target);
}

bool hxAiBase::isHealed(const hxDefaultObject& target) const {
    // A healer's target at full health is of no more use, so both the chase and the steering drop
    // it.
    return m_castSkill && m_castSkill->getSkillType() == SkillKind::Heal && target.getHealthRatio() >= 1.0f;
}

void hxAiBase::collideWith(long targetId) {
    getUnit().setMessage(makeMessage(COMMAND_COLLIDE_WITH_TARGET, targetId));
}
