// A shot that passes through everything on its way, and splashes when it has come down to the height it was aimed at.
#pragma once

#include "battle/skills/projectile.h"

class hxProjectileToGround final : public hxProjectile {
public:
    static hxProjectileToGround* make(platform::Node* parent, const hxDefaultObject& owner,
                                      const hxFactionForSearch& victims, const CVector2<float>& from,
                                      const CVector2<float>& to, const hxProjectileData& data, float gravity = 0,
                                      bool rotateWithPath = true);

private:
    void fly(float dt) override;
    void checkHitWithTargetGroundAndBoom();
};
