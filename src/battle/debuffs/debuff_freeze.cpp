/*
 * Adds a stopped animation and a thawing picture to the stun. The destructor can still use the
 * stun's handle to the unit, because the base destructor runs after it.
 */
#include "battle/debuffs/debuff_freeze.h"

#include "engine/sprites/gx_sprite.h"

namespace {

constexpr float kIceFittingWidth = 120.0f;
constexpr float kIceLeastScale = 1.0f;
constexpr float kThawSeconds = 1.0f;

}  // namespace

hxDebuffFreeze::hxDebuffFreeze(std::string name) : hxDebuffStun(std::move(name)) {
    addComponentUserType(DebuffType::Freeze);
}

hxDebuffFreeze::~hxDebuffFreeze() {
    if (hxDefaultObject* unit = getStunnedUnit()) unit->getSprite()->setAnimationRatio(1.0f);
}

void hxDebuffFreeze::init(float duration, const std::string& spriteId, float scale) {
    hxDebuffStun::init(duration, spriteId, scale);
    getUnit().getSprite()->setAnimationRatio(0.0f);
    // Replaces the size that the stun's init has just given: a body 180 wide gets 1.5, one 60 wide
    // gets 1.
    fitSprites(kIceFittingWidth, kIceLeastScale);
    m_thawing = false;
}

void hxDebuffFreeze::update(float dt) {
    hxDebuffStun::update(dt);
    if (m_thawing || getRemaining() > kThawSeconds) return;
    m_thawing = true;
    forEachSprite([](hxGxSprite& ice) { ice.setSpriteState("end"); });
}
