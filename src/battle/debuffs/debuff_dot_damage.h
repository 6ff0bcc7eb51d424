// Wounds a unit at a steady beat.
#pragma once

#include "battle/debuffs/debuff.h"

// Starting the debuff over does not reset the beat, since init leaves the timer alone.
class hxDebuffDotDamage : public hxDebuff {
public:
    static constexpr char kName[] = "debuff_dot_damage";

    explicit hxDebuffDotDamage(std::string name = kName) : hxDebuff(std::move(name)) {}

    void setDotDamage(float damagePerTick) { m_damagePerTick = damagePerTick; }
    void update(float dt) override;

private:
    // Cut to a whole number at each tick: 7.9 wounds for 7.
    float m_damagePerTick = 0.0f;
    float m_tickTimer = 0.0f;
};
