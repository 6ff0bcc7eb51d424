/*
 * Starts like a plain debuff and then sets three of its modifiers to minus one half.
 */
#include "battle/debuffs/debuff_disable.h"

void hxDebuffDisable::init(float duration, const std::string& spriteId, float scale) {
    constexpr float kHalved = -0.5f;

    hxDebuff::init(duration, spriteId, scale);
    setAdditionalHealthRatio(kHalved);
    setAdditionalPowerRatio(kHalved);
    setAdditionalMoveSpeedRatio(kHalved);
}
