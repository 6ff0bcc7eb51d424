// Lies dormant until its unit has died, and then raises the corpse for the other side.
#pragma once

#include "battle/debuffs/debuff.h"

class hxDebuffInfection : public hxDebuff {
public:
    static constexpr char kName[] = "debuff_infection";

    hxDebuffInfection() : hxDebuff(kName) {}

    void handleMessage(const hxMessage& message) override;
    void spawnInfected();

private:
    // A death can end twice in one frame; the corpse rises once.
    bool m_hasRisen = false;
};
