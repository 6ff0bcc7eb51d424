/*
 * Runs the base countdown and adds a timer that deals hits without an attacker.
 */
#include "battle/debuffs/debuff_dot_damage.h"

#include "battle/skills/damage_data.h"
#include "platform/base/numeric.h"

void hxDebuffDotDamage::update(float dt) {
    constexpr float kTickSeconds = 0.75f;

    hxDebuff::update(dt);
    m_tickTimer += dt;
    if (m_tickTimer < kTickSeconds) return;
    // Keeps the excess for the next tick: 0.8 leaves 0.05.
    m_tickTimer -= kTickSeconds;

    hxDamageData hit;
    hit.damage = platform::truncateTo(m_damagePerTick);
    hxDamageResult result;
    getUnit().setDamageAndGetDamageResult(nullptr, hit, result);
}
