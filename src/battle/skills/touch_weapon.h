// The player's own strike: a short tap on the battlefield hurts, and may stun, every human around it. The HUD owns it
// and hands it its touches.
#pragma once

#include "engine/geometry.h"

class hxDefaultObject;
struct hxDamageData;

namespace platform {
struct Touch;
}

class hxTouchWeapon {
public:
    void update(float /*dt*/) {}
    // Claims every touch, so that its end is delivered.
    bool onTouchBegan(const platform::Touch& touch);
    void onTouchMoved(const platform::Touch& /*touch*/) {}
    void onTouchEnded(const platform::Touch& touch);

    // The tap hits an area, so the unit is not looked at.
    static void makeDamageData(hxDamageData& data, const CVector2<float>& mapPos,
                               hxDefaultObject* /*target*/ = nullptr);

private:
    bool isTapOnBattlefield(const CVector2<float>& liftedAt) const;
    static void strike(const CVector2<float>& mapPos);

    CVector2<float> m_touchBeganAt;
};
