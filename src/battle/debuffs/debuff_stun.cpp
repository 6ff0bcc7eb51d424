/*
 * Takes away the unit's power to act in init and gives it back in the destructor, so the unit
 * wakes however the debuff comes to be removed.
 */
#include "battle/debuffs/debuff_stun.h"

#include <algorithm>

#include "engine/sprites/gx_sprite.h"

namespace {

constexpr float kStarsFittingWidth = 96.0f;
constexpr float kStarsLeastScale = 0.6f;

void setAwake(hxDefaultObject& unit, bool awake) {
    unit.setCanAction(awake);
    unit.setMessage(hxMessage(COMMAND_RESET_AI));
}

}  // namespace

hxDebuffStun::hxDebuffStun(std::string name) : hxDebuff(std::move(name)) {
    addComponentUserType(DebuffType::Stun);
}

hxDebuffStun::~hxDebuffStun() {
    if (m_stunnedUnit) setAwake(*m_stunnedUnit, true);
}

void hxDebuffStun::init(float duration, const std::string& spriteId, float scale) {
    // Has to run first, because it makes the sprites that are sized below.
    hxDebuff::init(duration, spriteId, scale);
    m_stunnedUnit = &getUnit();
    setAwake(getUnit(), false);
    fitSprites(kStarsFittingWidth, kStarsLeastScale);
}

void hxDebuffStun::fitSprites(float fittingWidth, float leastScale) {
    // A body 144 wide gives 1.5; one 48 wide would give 0.5 and is raised to 0.6.
    const float scale = std::max(leastScale, getUnit().getBodySize().x / fittingWidth);
    forEachSprite([scale](hxGxSprite& sprite) { sprite.setScale(scale); });
}
