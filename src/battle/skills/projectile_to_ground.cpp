/*
 * Lets a shot fly without testing for units until it has fallen to the height of its aim point,
 * then sends one hit there and bursts.
 */
#include "battle/skills/projectile_to_ground.h"

#include <algorithm>

#include "battle/unit/default_object.h"

hxProjectileToGround* hxProjectileToGround::make(platform::Node* parent, const hxDefaultObject& owner,
                                                 const hxFactionForSearch& victims, const CVector2<float>& from,
                                                 const CVector2<float>& to, const hxProjectileData& data, float gravity,
                                                 bool rotateWithPath) {
    return platform::create<hxProjectileToGround>(parent, owner, victims, from, to, data, gravity, rotateWithPath);
}

void hxProjectileToGround::fly(float dt) {
    move(dt);
    checkHitWithTargetGroundAndBoom();
}

void hxProjectileToGround::checkHitWithTargetGroundAndBoom() {
    if (getPos().y > m_targetPoint.y) return;
    // The last step may overshoot: aimed at 100 and now at 92, the shot is put back to 100, so the
    // splash is centred on the aimed height.
    setPos({getPos().x, m_targetPoint.y});

    const DamageResults results = sendHit(nullptr, getPos(), false);
    // The burst is given the hit unit with the highest draw priority, or null when the splash
    // found nobody.
    const auto foremost = std::ranges::max_element(
        results, {}, [](const hxSendDamageResult& hit) { return hit.target->getDrawPriority(); });
    boom(getPos(), foremost != results.end() ? foremost->target : nullptr);
}
