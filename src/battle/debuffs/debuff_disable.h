// Halves a unit's health, power and speed.
#pragma once

#include "battle/debuffs/debuff.h"

class hxDebuffDisable : public hxDebuff {
public:
    static constexpr char kName[] = "debuff_disable";

    explicit hxDebuffDisable(std::string name = kName) : hxDebuff(std::move(name)) {}

    void init(float duration, const std::string& spriteId, float scale) override;
};
