// What a unit does to another, and the rhythm in which it does it: a cool-down, then an attack animation whose listed
// frames each send a hit, then the cool-down again. The unit owns its skill and its AI drives it.
#pragma once

#include <memory>
#include <optional>

#include "battle/ai/ai_state.h"
#include "battle/objects/object_type.h"
#include "data/unit_types.h"
#include "engine/geometry.h"

class hxDefaultObject;
class hxMessage;
struct hxDamageData;
struct hxFactionForSearch;
struct hxGameObjectSkillData;

enum class ProjectileMove : int;

enum SkillState : int { SKILL_STATE_WAITING, SKILL_STATE_CASTING, SKILL_STATE_SUSPENDED };

class hxGameObjectSkill {
public:
    // The skill of that kind, with its kind set; null for none.
    static std::unique_ptr<hxGameObjectSkill> make(SkillKind kind, hxDefaultObject* owner, int skillIndex);

    hxGameObjectSkill(hxDefaultObject* owner, int skillIndex) : m_owner(*owner), m_skillIndex(skillIndex) {}
    hxGameObjectSkill(const hxGameObjectSkill&) = delete;
    hxGameObjectSkill& operator=(const hxGameObjectSkill&) = delete;
    virtual ~hxGameObjectSkill() = default;

    int getSkillIndex() const { return m_skillIndex; }
    SkillKind getSkillType() const { return m_kind; }
    void setSkillType(SkillKind kind);
    float getSkillMaxRange() const;
    float getSkillMinRange() const { return 0; }
    bool isNeedToMoveAttackPos() const { return m_needToMoveAttackPos; }
    void setNeedToMoveAttackPos(bool need) { m_needToMoveAttackPos = need; }
    // Hears all that the owner is told.
    virtual void setMessage(const hxMessage& /*message*/) {}

    // The rhythm.

    void update(float dt);
    void setSkillState(SkillState state);
    void setAiState(AiState state);
    // Starts the attack animation, or tells the owner why it cannot.
    void castSkill(long targetId);
    bool isEndSkillWaiting() const { return m_waitingEnded; }
    bool isEndCasting() const { return m_castingEnded; }
    void forceEndSkillWaiting();
    hxDefaultObject* getTarget() const;

    // Whom it can hit, and from where.

    virtual hxFactionForSearch getTargetFaction() const;
    virtual bool isCanAttack(hxDefaultObject* target) const;
    bool isValidAttackTarget(hxDefaultObject* target) const;
    bool isValidTargetPosition(const hxDefaultObject* /*target*/) const { return true; }
    bool isValidAttackHeight(hxDefaultObject* target) const;
    // Whether the owner, standing at `position`, would be at a height to hit the target.
    virtual bool isValidAttackHeight(hxDefaultObject* target, const CVector2<float>& position) const;
    // The spot to run to before attacking. It is drawn at random, which spreads a crowd out.
    virtual CVector2<float> getValidAttackPos(hxDefaultObject* target) const;

    // Hitting.

    // The target may be null.
    virtual void makeDamageData(hxDamageData& data, hxDefaultObject* target) const;
    // Hits at once, outside the rhythm.
    bool attackTarget(hxDefaultObject* target);

protected:
    // How far from the target to stand, in percent of the reach, and how to settle the height.
    struct Stance {
        int lowPercent;
        int highPercent;
        bool verticalChoice;
        bool heightCheck;
    };

    // Returns whether anything was sent or launched.
    virtual bool doSendDamage(hxDefaultObject* target) = 0;
    virtual void endAttackAnimation() {}

    // Without a position the hit lands somewhere on the target's body.
    void sendDamageToTarget(hxDefaultObject* target, std::optional<CVector2<float>> hitPos, float range, int count);
    CVector2<float> getCommonValidAttackPos(hxDefaultObject* target, const Stance& stance) const;

    const hxGameObjectSkillData& getSkillData() const;
    ProjectileMove getProjectileMove() const;
    // Whether the shot flies an arc, whose range is measured along the ground.
    bool isArcShot() const;
    CVector2<float> getFireOffset() const;
    bool isWithinEdgeReach(hxDefaultObject* target) const;
    bool isFireHeightOnBody(const hxDefaultObject& target, const CVector2<float>& position) const;
    // A distance from the target's middle between the two shares of the reach.
    float drawStandOff(const hxDefaultObject& target, int lowPercent, int highPercent) const;
    // The x at that distance on the owner's side; the owner never steps back for it.
    float getApproachX(const hxDefaultObject& target, float anchorX, float distance) const;
    // A height that is no higher than the field line if the owner walks.
    float capForGroundMover(float y) const;

    hxDefaultObject& m_owner;

private:
    void updateSkillWaiting(float dt);
    void updateSkillCast();
    void doSkill();
    void finishCasting();
    // The target, or failing that the nearest enemy; with neither the owner is told so.
    hxDefaultObject* acquireTarget();
    void setAlphaIfHidden(float alpha);
    void playAttackSound() const;
    void throwTargets(hxDefaultObject* target, const hxDamageData& hit, float range, int count);
    void showSkillEffect(const hxDefaultObject& target, const CVector2<float>& position) const;
    CVector2<float> drawAttackPos(const hxDefaultObject& target, const Stance& stance) const;
    bool isOutOfRangeFrom(const CVector2<float>& position, const hxDefaultObject& target) const;

    int m_skillIndex;
    SkillKind m_kind = SkillKind::None;
    bool m_needToMoveAttackPos = false;

    SkillState m_state = SKILL_STATE_WAITING;
    float m_timer = 0;
    bool m_waitingEnded = false;
    bool m_waitForAnimationEnd = false;
    bool m_castingEnded = false;
    long m_targetId = kNoObjectId;
    int m_attackFrameIndex = 0;
};
