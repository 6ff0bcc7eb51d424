// A homing shot. It holds its launch direction, weaves through a few random waypoints and then steers at its target,
// which is the only thing it can hit.
#pragma once

#include <vector>

#include "battle/skills/projectile.h"

class hxProjectileActive final : public hxProjectile {
public:
    // With `retarget` a shot that has lost its target looks for another before it gives up and bursts.
    static hxProjectileActive* make(platform::Node* parent, const hxDefaultObject& owner,
                                    const hxFactionForSearch& victims, const CVector2<float>& from,
                                    const hxDefaultObject& target, const hxProjectileData& data, bool retarget);
    bool init(platform::Node* parent, const hxDefaultObject& owner, const hxFactionForSearch& victims,
              const CVector2<float>& from, const hxDefaultObject& target, const hxProjectileData& data, bool retarget);

    hxDefaultObject* getTarget() const;

private:
    void fly(float dt) override;
    void updateMove(float dt);
    void updateMaintainFirstAngle(float dt);
    void towardWaypoint(float dt);
    void towardTarget(const hxDefaultObject* target, float dt);
    bool towardTargetAndReturnReach(const CVector2<float>& point, float dt, float reachDistance);
    const hxDefaultObject* findNewTarget();
    void weaveToTarget();
    void makeRandomMovePos(const CVector2<float>& goal);
    void checkHitWithTargetAndBoom();

    long m_targetId = kNoObjectId;
    bool m_retarget = false;
    std::vector<CVector2<float>> m_waypoints;
    std::size_t m_nextWaypoint = 0;
    float m_turnedForWaypoint = 0;  // Radians.
};
