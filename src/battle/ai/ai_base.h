// The mind of a unit that fights on its own: a state machine that waits, wanders among its comrades, chases an enemy
// and attacks with the unit's skill. Events and messages are handled at once, so any step may change the state.
#pragma once

#include <string>
#include <vector>

#include "battle/ai/ai_state.h"
#include "battle/components/unit_component.h"
#include "battle/objects/object_type.h"
#include "engine/geometry.h"

class hxGameObjectSkill;

class hxAiBase : public UnitComponent {
public:
    // Seconds between two decisions. Only decisions search the field, which keeps a crowded battle cheap.
    static constexpr float kDecisionInterval = 0.7f;

    using UnitComponent::UnitComponent;

    void update(float dt) override;
    void handleMessage(const hxMessage& message) override;

    virtual void setEvent(AiEvent event);
    void setAiState(AiState state);
    AiState getAiState() const { return m_state; }

    hxGameObjectSkill* getCurrentCastSkill() const { return m_castSkill; }
    int getTouchMeCount() const { return m_touchCount; }
    // Sends the unit to a spot, deaf to enemies on the way.
    void setMovePosition(const CVector2<float>& position);
    const CVector2<float>& getCurrentValidAttackPos() const { return m_attackPos; }
    void endAttackAnimation();
    void appearToGround();
    // Hooks for developer builds.
    void addEventMessage(const std::string& /*text*/) {}
    void showSeeEnemyMark() {}

    // Targeting (ai_targeting.cpp).

    void setTarget(hxDefaultObject* target);
    // Null once the target is dead, gone or beyond harm.
    hxDefaultObject* getTarget() const;
    hxDefaultObject* getCloseEnemy() const;
    // Each takes the nearest enemy as target, or drops the target, and raises the event that says which.
    bool checkCloseEnemyAndMove();
    bool checkCloseEnemyAndMove(float range, bool usePriority);
    bool checkCloseEnemyAndMove(float range, const std::vector<int>& priority, bool targetMeCheck);
    bool checkDefaultEyeSightAndMove();
    // Sets off toward the place from which to attack; false without a target.
    bool setSeeAndMoveToTarget();
    // Whether the chase goes on.
    bool checkReachAttackablePositionAndAttack();

    // Wandering (ai_wander.cpp).

    // The comrades worth standing by, shuffled.
    UnitList getRandomNpcListForWander() const;
    hxDefaultObject* getRandomNpcForWander() const;
    CVector2<float> getGroundNewWanderPosition() const;
    CVector2<float> getFlyNewWanderPosition() const;
    CVector2<float> getNewWanderPosition() const;
    void setNewWanderPosition();

private:
    static constexpr float kNotPausing = -1.0f;

    void enterState(AiState state);
    void enterWait();
    void enterInit();
    void enterMovePosition();
    void enterAttack();
    void enterAttackWaiting();
    void enterKnockback();
    void enterUnderGround();

    void updateState(float dt);
    void updateWait();
    void updateForceWait(float dt);
    void updateWander(float dt);
    void updateMove();
    void updateMovePosition();
    void updateAttack();
    void updateAttackWaiting();
    void updateHit();
    void updateFall(float dt);
    void updateUnderGround();
    void updateLanding();
    void updateKnockback(float dt);
    void updateAppear();
    // The hook for effects on a whole side; there are none.
    void updateGlobalDebuff(float /*dt*/) {}

    void reactToHit(float knockbackChance);
    void countTouch();
    void acceptSeeMe(const hxMessage& message);
    void doAiActionTypeEndAttackAnimation(int actionType);

    // Whether a decision is due; if so, the wait for the next one begins.
    bool takeDecision();
    UnitList findWanderCompanions() const;
    void loseTarget();
    void collideWith(long targetId);
    bool isInReach(hxDefaultObject& target) const;
    bool isHealed(const hxDefaultObject& target) const;
    void updateAttackPos(hxDefaultObject& target);
    void steerToAttackPos(hxDefaultObject& target);

    bool canFlinch() const;
    // The unit vector toward a point; level for a unit that keeps its line.
    CVector2<float> getDirectionTo(const CVector2<float>& point) const;
    // Whether the unit, going the way it does, is at or beyond an x.
    bool hasPassed(float x) const;
    bool isAnimationEnded() const;
    void head(const CVector2<float>& direction);
    void run();
    void halt();
    void halt(const std::string& spriteState);

    AiState m_state = AI_STATE_NONE;
    AiState m_previousState = AI_STATE_NONE;
    float m_decisionTimer = 0;
    bool m_hasDecided = false;

    long m_targetId = kNoObjectId;
    hxGameObjectSkill* m_castSkill = nullptr;  // The unit's.
    CVector2<float> m_attackPos;
    bool m_attackPosDirty = true;
    CVector2<float> m_movePos;

    float m_wanderPauseLeft = kNotPausing;
    float m_forceWaitLeft = 0;
    float m_fallSpeed = 0;
    float m_knockbackSpeed = 0;
    float m_knockbackDistanceLeft = 0;
    bool m_hitLocked = false;
    int m_touchCount = 0;
};
