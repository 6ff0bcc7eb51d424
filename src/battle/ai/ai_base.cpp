/*
 * Drives a unit through its states. Each update advances the decision timer and the first skill,
 * then lets the current state act. States change through setEvent, which looks the event up in a
 * table, or through a direct setAiState; both run enterState, which may itself choose another
 * state, so code after such a call cannot count on the old one. A fight goes from WAIT to MOVE
 * when an enemy is seen, to ATTACK_WAITING when it is in reach, then back and forth with ATTACK as
 * cast and cool-down end.
 */
#include "battle/ai/ai_base.h"

#include <utility>

#include "battle/ai/ai_transition.h"
#include "battle/components/move_component.h"
#include "battle/skills/battlefield.h"
#include "battle/skills/combat_math.h"
#include "battle/skills/game_object_skill.h"
#include "battle/unit/commands.h"
#include "battle/unit/default_object.h"
#include "engine/message.h"
#include "engine/sprites/gx_sprite_list.h"
#include "flow/game.h"

namespace {

// A pair without a row leaves the state as it is. So the HIT event interrupts WAIT, WANDER, MOVE
// and FORCE_WAIT but not ATTACK or ATTACK_WAITING, and a unit in MOVE_POSITION, FALL or APPEAR
// leaves only through setAiState. A row may lead back to its own state: SEE_ENEMY in MOVE enters
// MOVE afresh, toward the new target.
constexpr AiTransition kTransitions[] = {
    {AI_STATE_WAIT, AI_EVENT_SEE_ENEMY, AI_STATE_MOVE},
    {AI_STATE_WAIT, AI_EVENT_FORCE_SEE_ENEMY, AI_STATE_MOVE},
    {AI_STATE_WAIT, AI_EVENT_ENEMY_NOT_EXIST, AI_STATE_WANDER},
    {AI_STATE_WAIT, AI_EVENT_ATTACK_TARGET, AI_STATE_ATTACK_WAITING},
    {AI_STATE_WAIT, AI_EVENT_HIT, AI_STATE_HIT},
    {AI_STATE_WAIT, AI_EVENT_KNOCKBACK, AI_STATE_KNOCKBACK},

    {AI_STATE_WANDER, AI_EVENT_SEE_ENEMY, AI_STATE_MOVE},
    {AI_STATE_WANDER, AI_EVENT_FORCE_SEE_ENEMY, AI_STATE_MOVE},
    {AI_STATE_WANDER, AI_EVENT_ATTACK_TARGET, AI_STATE_ATTACK_WAITING},
    {AI_STATE_WANDER, AI_EVENT_HIT, AI_STATE_HIT},
    {AI_STATE_WANDER, AI_EVENT_KNOCKBACK, AI_STATE_KNOCKBACK},

    {AI_STATE_MOVE, AI_EVENT_SEE_ENEMY, AI_STATE_MOVE},
    {AI_STATE_MOVE, AI_EVENT_FORCE_SEE_ENEMY, AI_STATE_MOVE},
    {AI_STATE_MOVE, AI_EVENT_ENEMY_NOT_EXIST, AI_STATE_WAIT},
    {AI_STATE_MOVE, AI_EVENT_OUT_OF_SIGHT, AI_STATE_WAIT},
    {AI_STATE_MOVE, AI_EVENT_ATTACK_TARGET, AI_STATE_ATTACK_WAITING},
    {AI_STATE_MOVE, AI_EVENT_HIT, AI_STATE_HIT},
    {AI_STATE_MOVE, AI_EVENT_KNOCKBACK, AI_STATE_KNOCKBACK},

    {AI_STATE_ATTACK, AI_EVENT_END_ATTACK_MOTION, AI_STATE_ATTACK_WAITING},
    {AI_STATE_ATTACK, AI_EVENT_ENEMY_NOT_EXIST, AI_STATE_WAIT},
    {AI_STATE_ATTACK, AI_EVENT_OUT_OF_SIGHT, AI_STATE_WAIT},

    {AI_STATE_ATTACK_WAITING, AI_EVENT_DO_ATTACK, AI_STATE_ATTACK},
    {AI_STATE_ATTACK_WAITING, AI_EVENT_ENEMY_NOT_EXIST, AI_STATE_WAIT},
    {AI_STATE_ATTACK_WAITING, AI_EVENT_OUT_OF_SIGHT, AI_STATE_WAIT},
    {AI_STATE_ATTACK_WAITING, AI_EVENT_FORCE_SEE_ENEMY, AI_STATE_MOVE},

    {AI_STATE_KNOCKBACK, AI_EVENT_END_KNOCKBACK, AI_STATE_WAIT},
    {AI_STATE_HIT, AI_EVENT_END_HIT, AI_STATE_WAIT},
    {AI_STATE_UNDER_GROUND, AI_EVENT_ENEMY_NOT_EXIST, AI_STATE_WAIT},

    {AI_STATE_FORCE_WAIT, AI_EVENT_HIT, AI_STATE_HIT},
    {AI_STATE_FORCE_WAIT, AI_EVENT_KNOCKBACK, AI_STATE_KNOCKBACK},
};

constexpr float kFallStartSpeed = 120.0f;
constexpr float kFallAcceleration = 150.0f;

// Most of an interval, and a different share for each unit, so that those raised together do not think together.
float drawDecisionHeadStart() {
    // The draw is a percentage: 80 gives 80 * 0.7 * 0.01 = 0.56 seconds and 100 the full 0.7, so
    // the next decision is at most 0.14 seconds away.
    return drawBetween(80, 100) * hxAiBase::kDecisionInterval * 0.01f;
}

}  // namespace

void hxAiBase::update(float dt) {
    if (!getUnit().isCanAction()) return;

    m_decisionTimer += dt;
    if (hxGameObjectSkill* skill = getUnit().getGameObjectSkill(0)) skill->update(dt);
    updateState(dt);
    updateGlobalDebuff(dt);
}

void hxAiBase::setEvent(AiEvent event) {
    // Caught ahead of the table: in any state, such a unit answers the lack of an enemy with a
    // collision message that names no target.
    if (event == AI_EVENT_ENEMY_NOT_EXIST && getUnit().hasAiActionType(AiAction::BoomWhenNoEnemy)) {
        collideWith(kNoObjectId);
        return;
    }
    // UNDER_GROUND has no row for ATTACK_TARGET; a unit that gets its target in reach from there
    // transforms instead.
    if (m_state == AI_STATE_UNDER_GROUND && event == AI_EVENT_ATTACK_TARGET) {
        appearToGround();
        return;
    }

    const std::optional<AiState> next = findNextState(kTransitions, m_state, event);
    // A unit that cannot walk never wanders. It stays in WAIT and searches again at its next
    // decision.
    if (!next || (next == AI_STATE_WANDER && getUnit().getMoveSpeed() <= 0)) return;
    if (m_state == AI_STATE_KNOCKBACK) getUnit().setDoingKnockback(false);
    setAiState(*next);
}

void hxAiBase::setAiState(AiState state) {
    if (getUnit().isDead()) return;

    // Read before it is replaced, m_previousState still names the state before the one being left.
    // On the way from INIT through WAIT to MOVE, the step into MOVE is therefore fresh and starts
    // with 0.56 to 0.7 seconds on the timer; a later step from WAIT to MOVE starts from 0.
    const bool isFresh = m_previousState == AI_STATE_INIT || m_previousState == AI_STATE_FALL;
    m_decisionTimer = isFresh ? drawDecisionHeadStart() : 0;
    m_previousState = std::exchange(m_state, state);
    // The skill is told before the state is entered, because enterState may change it again. MOVE
    // without a target is reported as MOVE, then WAIT; in the other order the skill would be left
    // with MOVE.
    if (m_castSkill) m_castSkill->setAiState(state);
    enterState(state);
}

void hxAiBase::setMovePosition(const CVector2<float>& position) {
    // Stored first, since entering the state already reads it for the heading.
    m_movePos = position;
    setAiState(AI_STATE_MOVE_POSITION);
}

void hxAiBase::endAttackAnimation() {
    doAiActionTypeEndAttackAnimation(getUnit().getGameObjectData().aiActionType);
}

void hxAiBase::doAiActionTypeEndAttackAnimation(int /*actionType*/) {
    setEvent(AI_EVENT_END_ATTACK_MOTION);
}

void hxAiBase::appearToGround() {
    getUnit().setMessage(makeMessage(COMMAND_TRANSFORM_TO, getUnit().getGameObjectData().transformTo, 1));
}

// Entering a state.

void hxAiBase::enterState(AiState state) {
    switch (state) {
        case AI_STATE_WAIT:
        case AI_STATE_FORCE_WAIT: enterWait(); break;
        case AI_STATE_INIT: enterInit(); break;
        case AI_STATE_WANDER:
            m_attackPosDirty = true;
            setTarget(nullptr);
            run();
            setNewWanderPosition();
            break;
        case AI_STATE_MOVE:
            m_attackPosDirty = true;
            if (!setSeeAndMoveToTarget()) setAiState(AI_STATE_WAIT);
            break;
        case AI_STATE_MOVE_POSITION: enterMovePosition(); break;
        case AI_STATE_ATTACK: enterAttack(); break;
        case AI_STATE_ATTACK_WAITING: enterAttackWaiting(); break;
        case AI_STATE_KNOCKBACK: enterKnockback(); break;
        case AI_STATE_HIT:
            m_attackPosDirty = true;
            if (getUnit().getHealth() > 0) halt(getUnit().getGameObjectData().hitSpriteState);
            break;
        case AI_STATE_FALL:
            m_attackPosDirty = true;
            halt(getUnit().getWaitState());
            m_fallSpeed = kFallStartSpeed;
            break;
        case AI_STATE_UNDER_GROUND: enterUnderGround(); break;
        case AI_STATE_LANDING:
            m_attackPosDirty = true;
            halt("land");
            break;
        case AI_STATE_APPEAR:
            m_attackPosDirty = true;
            halt("appear");
            break;
        case AI_STATE_NONE: break;
    }
}

void hxAiBase::enterWait() {
    m_attackPosDirty = true;
    // Written over the value from setAiState, the full timer lets the first update in WAIT decide
    // at once instead of 0.7 seconds later.
    m_decisionTimer = kDecisionInterval;
    setTarget(nullptr);
    halt(getUnit().getWaitState());
}

void hxAiBase::enterInit() {
    m_attackPosDirty = true;
    m_decisionTimer = kDecisionInterval;
    setTarget(nullptr);
    m_castSkill = getUnit().getGameObjectSkill(0);
    m_previousState = AI_STATE_INIT;

    // Null for no sprite or one of another kind; the unit then starts in WAIT.
    const auto* states = dynamic_cast<const hxGxSpriteList*>(getUnit().getSprite());
    setAiState(states && states->isExistSpriteState("appear") ? AI_STATE_APPEAR : AI_STATE_WAIT);
}

void hxAiBase::enterMovePosition() {
    CVector2<float> way = m_movePos - getUnit().getPos();
    if (getUnit().hasMoveType(MoveType::Horz) && !getUnit().hasMoveType(MoveType::Ladder)) way.y = 0;
    head(unitVector(way));
    run();
}

void hxAiBase::enterAttack() {
    if (!getUnit().getGameObjectData().moveWhileAttacking) halt();
    // The target may have died by now. The unit then keeps its heading and still casts at the
    // stored id.
    if (const hxDefaultObject* target = getTarget()) head(getDirectionTo(target->getPos()));
    if (m_castSkill) m_castSkill->castSkill(m_targetId);
}

void hxAiBase::enterAttackWaiting() {
    getUnit().setSpriteState(getUnit().getWaitState());
    if (hxGxSprite* sprite = getUnit().getSprite()) sprite->resetAnimation();
    if (!getUnit().getGameObjectData().moveWhileAttacking) halt();

    hxDefaultObject* target = getTarget();
    if (!target) return;
    // Tested on each return from an attack, since the target may have moved off. If so, loseTarget
    // finds ATTACK_WAITING already current and leads to WAIT, whose full timer brings a new search
    // on the next update.
    if (isInReach(*target)) {
        head(getDirectionTo(target->getPos()));
    } else {
        loseTarget();
    }
}

void hxAiBase::enterKnockback() {
    m_attackPosDirty = true;
    getUnit().setDoingKnockback(true);
    halt("hit");
    m_knockbackSpeed = getUnit().getGameObjectData().knockbackSpeed;
    m_knockbackDistanceLeft = getUnit().getGameObjectData().knockbackDistance;
}

void hxAiBase::enterUnderGround() {
    // The return matters: without it a unit sent back to WAIT would still run and have its damage
    // ratio set to zero.
    if (!setSeeAndMoveToTarget()) {
        setAiState(AI_STATE_WAIT);
        return;
    }
    run();
    getUnit().setReceiveDamageRatio(0);
}

// Being in a state.

void hxAiBase::updateState(float dt) {
    switch (m_state) {
        case AI_STATE_WAIT: updateWait(); break;
        case AI_STATE_FORCE_WAIT: updateForceWait(dt); break;
        case AI_STATE_WANDER: updateWander(dt); break;
        case AI_STATE_MOVE: updateMove(); break;
        case AI_STATE_MOVE_POSITION: updateMovePosition(); break;
        case AI_STATE_ATTACK: updateAttack(); break;
        case AI_STATE_ATTACK_WAITING: updateAttackWaiting(); break;
        case AI_STATE_KNOCKBACK: updateKnockback(dt); break;
        case AI_STATE_HIT: updateHit(); break;
        case AI_STATE_FALL: updateFall(dt); break;
        case AI_STATE_UNDER_GROUND: updateUnderGround(); break;
        case AI_STATE_LANDING: updateLanding(); break;
        case AI_STATE_APPEAR: updateAppear(); break;
        case AI_STATE_INIT:
        case AI_STATE_NONE: break;
    }
}

void hxAiBase::updateWait() {
    if (!takeDecision()) return;
    checkCloseEnemyAndMove();

    // True once in a unit's life, as m_hasDecided is never cleared. Such a unit first goes to a
    // wander position even if the search has just found an enemy, because setMovePosition replaces
    // the state that the search chose.
    const bool isFirstDecision = !std::exchange(m_hasDecided, true);
    if (isFirstDecision && getUnit().hasAiActionType(AiAction::WanderAndAttack))
        setMovePosition(getNewWanderPosition());
}

void hxAiBase::updateForceWait(float dt) {
    m_forceWaitLeft -= dt;
    if (m_forceWaitLeft <= 0) setAiState(AI_STATE_WAIT);
}

void hxAiBase::updateMovePosition() {
    // Arrival is judged along x alone, and a heading without an x part counts as arrived at once.
    if (getUnit().getMoveDir().x != 0 && !hasPassed(m_movePos.x)) return;

    if (keepsItsLine(getUnit())) getUnit().setPos({m_movePos.x, getUnit().getPos().y});
    getUnit().setMessage(hxMessage(COMMAND_REACH_MOVE_POSITION));
    setAiState(AI_STATE_WAIT);
}

void hxAiBase::updateAttack() {
    if (!m_castSkill || m_castSkill->isEndCasting()) endAttackAnimation();
}

void hxAiBase::updateAttackWaiting() {
    // The cool-down is watched on every update, while the search below waits for a decision.
    if (m_castSkill && m_castSkill->isEndSkillWaiting()) {
        setEvent(AI_EVENT_DO_ATTACK);
        return;
    }
    if (!takeDecision()) return;

    hxDefaultObject* target = getTarget();
    if (!target) {
        // This search raises no event, so a unit that finds a new enemy stays in ATTACK_WAITING.
        target = getCloseEnemy();
        if (!target) {
            loseTarget();
            return;
        }
        setTarget(target);
    }
    // The unit closes in without leaving this state, so its cool-down keeps running.
    if (!isInReach(*target) && !setSeeAndMoveToTarget()) setAiState(AI_STATE_WAIT);
}

void hxAiBase::updateKnockback(float dt) {
    if (m_knockbackSpeed > 0) {
        // The push goes against the heading. At speed 160 and an update of 0.0625 seconds a step
        // is 10, so a distance of 25 runs down to 15, 5 and -5: the last step is not shortened,
        // and the unit moves 30.
        const float step = m_knockbackSpeed * dt;
        m_knockbackDistanceLeft -= step;
        getUnit().setPos(getUnit().getPos() + CVector2<float>{getUnit().getMoveDir().x > 0 ? -step : step, 0});
    }
    if (m_knockbackDistanceLeft <= 0) setEvent(AI_EVENT_END_KNOCKBACK);
}

void hxAiBase::updateHit() {
    // COMMAND_FLY_START sets the lock and COMMAND_FLY_END lifts it; in between, the end of the
    // animation is not enough to leave.
    if (!m_hitLocked && isAnimationEnded()) setEvent(AI_EVENT_END_HIT);
}

void hxAiBase::updateFall(float dt) {
    const CVector2<float> way = getUnit().getTargetPos() - getUnit().getPos();
    // Falling lowers y, so from 0 up the unit is level with its goal or has dropped past it, and
    // is put exactly on it.
    if (way.y >= 0) {
        getUnit().setPos(getUnit().getTargetPos());
        setAiState(AI_STATE_WAIT);
        return;
    }
    // The step uses the old speed. With updates of 0.1 seconds the first step is 12, the speed
    // becomes 135 and the next step is 13.5.
    getUnit().setPos(getUnit().getPos() + unitVector(way) * dt * m_fallSpeed);
    m_fallSpeed += kFallAcceleration * dt;
}

void hxAiBase::updateUnderGround() {
    checkReachAttackablePositionAndAttack();
}

void hxAiBase::updateLanding() {
    if (isAnimationEnded()) setEvent(AI_EVENT_END_LANDING_ANIMATION);
}

void hxAiBase::updateAppear() {
    if (isAnimationEnded()) setAiState(AI_STATE_WAIT);
}

// Commands.

void hxAiBase::handleMessage(const hxMessage& message) {
    if (getUnit().isDead()) return;

    switch (message.getCommand<BattleCommand>()) {
        case COMMAND_RESET_AI:
            // A fall is left to finish here, whereas COMMAND_AI_WAIT breaks it off.
            if (m_state != AI_STATE_WAIT && m_state != AI_STATE_FALL) setAiState(AI_STATE_WAIT);
            break;
        case COMMAND_AI_WAIT:
            if (m_state != AI_STATE_WAIT) setAiState(AI_STATE_WAIT);
            break;
        // Enters WAIT again even from WAIT, which drops the target and makes a decision due at
        // once.
        case COMMAND_CANNOT_ATTACK: setAiState(AI_STATE_WAIT); break;
        case COMMAND_NO_TARGET: setEvent(AI_EVENT_ENEMY_NOT_EXIST); break;
        case COMMAND_HIT_REACTION: reactToHit(message.getMessageFloat(1)); break;
        case COMMAND_FLY_START:
            // Going straight to setAiState interrupts even an attack, which the HIT event cannot
            // do.
            if (!canFlinch()) break;
            m_hitLocked = true;
            setAiState(AI_STATE_HIT);
            break;
        case COMMAND_FLY_END: m_hitLocked = false; break;
        case COMMAND_SEE_ME: acceptSeeMe(message); break;
        case COMMAND_TOUCH_ME: countTouch(); break;
        case COMMAND_REACH_MOVE_POSITION:
            if (!getUnit().hasAiActionType(AiAction::HitTimesAndFastOut)) break;
            getUnit().setMoveSpeedRatio(1.0f);
            if (hxGxSprite* sprite = getUnit().getSprite()) sprite->setAnimationRatio(1.0f);
            break;
        case COMMAND_FORCE_WAIT:
            m_forceWaitLeft = message.getMessageFloat(1);
            setAiState(AI_STATE_FORCE_WAIT);
            break;
        default: break;
    }
}

void hxAiBase::reactToHit(float knockbackChance) {
    if (!canFlinch()) return;
    // The chance is cut to a whole number, so 35.9 counts as 35. One event follows, and the table
    // settles whether the present state heeds it.
    const bool isKnockedBack = hxLib::isMatchProbability(platform::truncateTo<int>(knockbackChance));
    setEvent(isKnockedBack ? AI_EVENT_KNOCKBACK : AI_EVENT_HIT);
}

void hxAiBase::countTouch() {
    const hxGameObjectData& record = getUnit().getGameObjectData();
    const bool surfaces = record.touchKind == "appear";
    if (!surfaces && record.touchKind != "shield_break") return;

    ++m_touchCount;
    hxGame::getInstance()->playSound("sound/snd_wpoint_click");
    // With a touchCount of 3, two touches only make the sound and the third acts. The count is not
    // reset, so each further touch acts again.
    if (m_touchCount < record.touchCount) return;
    if (surfaces) {
        appearToGround();
    } else {
        getUnit().setMessage(hxMessage(COMMAND_DEAD));
    }
}

// The unit's body.

bool hxAiBase::takeDecision() {
    if (m_decisionTimer < kDecisionInterval) return false;
    // The surplus is dropped, not carried over: 0.75 becomes 0, not 0.05.
    m_decisionTimer = 0;
    return true;
}

bool hxAiBase::canFlinch() const {
    // With an empty hitSpriteState, both COMMAND_HIT_REACTION and COMMAND_FLY_START pass the unit
    // by.
    return !getUnit().getGameObjectData().hitSpriteState.empty();
}

CVector2<float> hxAiBase::getDirectionTo(const CVector2<float>& point) const {
    CVector2<float> way = point - getUnit().getPos();
    if (keepsItsLine(getUnit())) way.y = 0;
    return unitVector(way);
}

bool hxAiBase::hasPassed(float x) const {
    return isAtOrBeyond(getUnit().getPos().x, x, getUnit().getMoveDir().x);
}

bool hxAiBase::isAnimationEnded() const {
    const hxGxSprite* sprite = getUnit().getSprite();
    // Without a sprite the animation counts as ended, or such a unit would stay in HIT or APPEAR.
    return !sprite || sprite->isEndAnimation();
}

void hxAiBase::head(const CVector2<float>& direction) {
    getUnit().setSeeDir(direction);
    getUnit().setMoveDir(direction);
}

void hxAiBase::run() {
    getUnit().setSpriteState("run");
    if (hxMoveComponent* legs = getUnit().getMoveComponent()) legs->move();
}

void hxAiBase::halt() {
    if (hxMoveComponent* legs = getUnit().getMoveComponent()) legs->stop();
}

void hxAiBase::halt(const std::string& spriteState) {
    getUnit().setSpriteState(spriteState);
    halt();
}
