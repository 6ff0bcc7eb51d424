// Launches a shot. The record's flight pattern decides both where the owner stands and how the shot leaves.
#pragma once

#include "battle/skills/game_object_skill.h"

struct hxProjectileData;

class hxGameObjectSkillRange : public hxGameObjectSkill {
public:
    hxGameObjectSkillRange(hxDefaultObject* owner, int skillIndex);

    // The gravity under which a shot launched level from one point lands on the other; 0 if it is not launched level.
    static float getGravityByTarget(const CVector2<float>& from, const CVector2<float>& to,
                                    const hxProjectileData& data);

    bool isCanAttack(hxDefaultObject* target) const override;
    using hxGameObjectSkill::isValidAttackHeight;
    bool isValidAttackHeight(hxDefaultObject* target, const CVector2<float>& position) const override;
    CVector2<float> getValidAttackPos(hxDefaultObject* target) const override;

protected:
    static constexpr Stance kDefaultStance{70, 100, true, true};

private:
    // For the patterns that settle the height themselves.
    static constexpr Stance kAnyHeightStance{70, 100, true, false};

    struct Launch {
        CVector2<float> from;
        CVector2<float> aim;
        float gravity = 0;
        std::optional<float> angle{};  // Replaces the direction of the aim once gravity acts.
    };

    bool doSendDamage(hxDefaultObject* target) override;
    hxProjectileData makeProjectileData(hxDefaultObject* target) const;
    void fireProjectile(hxDefaultObject* target, hxProjectileData data, int firePosCount, int firePosIndex);
    hxDefaultObject* getTargetOnSideOf(const CVector2<float>& firePos, hxDefaultObject* target);
    void planLaunch(Launch& launch, hxProjectileData& data, const hxDefaultObject& target) const;
    void planLob(Launch& launch, const hxProjectileData& data, const hxDefaultObject& target) const;
    void planMortar(Launch& launch, hxProjectileData& data, const hxDefaultObject& target) const;

    CVector2<float> getLevelFirePos(hxDefaultObject* target) const;
    CVector2<float> getHomingPos(hxDefaultObject* target) const;
    CVector2<float> getLobPos(hxDefaultObject* target) const;
    // A flier's spot from `baseY` up to one body height above it, both lowered by `fireY`.
    CVector2<float> getRaisedPos(hxDefaultObject* target, float baseY, float fireY = 0) const;
    CVector2<float> getAngledShotPos(const hxDefaultObject& target) const;
};
