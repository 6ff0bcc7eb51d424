/*
 * Runs the clock and the sprites that the debuffs share. init sets both and may be called again to
 * start over; update counts down and takes the component off the unit. The sprites hang on the
 * unit or the map, not on the component, so the destructor has to remove them.
 */
#include "battle/debuffs/debuff.h"

#include "battle/map/game_map.h"
#include "battle/objects/sprite_effect_object.h"
#include "data/effect_manager.h"
#include "engine/sprites/gx_sprite.h"
#include "flow/game.h"

using namespace platform;

namespace {

constexpr int kSpriteZ = 20;

// Sparks on a tower's radar and its two side weapons.
constexpr char kSparkSprite[] = "effect_12";
constexpr Vec2 kSparkOffsets[] = {{1, 311}, {-46, 187}, {46, 187}};
constexpr int kSparkZ = 300000001;

}  // namespace

hxDebuff::hxDebuff(std::string name) : UnitComponent(std::move(name), kBehaviourOrder) {
    // Derived classes add their own bits to this one.
    addComponentUserType(DebuffType::Any);
}

hxDebuff::~hxDebuff() {
    removeSprites();
}

void hxDebuff::init(float duration, const std::string& spriteId, float scale) {
    m_spriteScale = scale;
    m_duration = m_remaining = duration;
    initDebuffSprite(spriteId);
}

void hxDebuff::update(float dt) {
    // A negative duration lasts until something else removes the debuff; a duration of zero ends
    // at the first update.
    if (m_duration < 0.0f) return;
    m_remaining -= dt;
    if (m_remaining <= 0.0f) removeMeFromParents();
}

Vec2 hxDebuff::getDebuffSpritePos() const {
    return m_relativePos.value_or(getUnit().getHeadPos());
}

void hxDebuff::initDebuffSprite(const std::string& spriteId) {
    if (spriteId.empty()) return;
    // Keeps a restart from piling up a second set. An empty id has returned above, so it leaves
    // the present sprites alone.
    removeSprites();

    if (spriteId == kSparkSprite) {
        initDebuffSpriteForEffect12();
    } else if (hxGxSprite* sprite = makeEffectSprite(spriteId)) {
        sprite->setPosition(getDebuffSpritePos());
        sprite->setScale(m_spriteScale);
        getUnit().addChild(sprite, kSpriteZ);
        m_sprites.emplace_back(sprite);
    }
}

void hxDebuff::initDebuffSpriteForEffect12() {
    for (const Vec2& offset : kSparkOffsets) {
        hxGxSprite* spark = makeEffectSprite(kSparkSprite);
        if (!spark) return;
        spark->setScale(hxEffectManager::getInstance()->getEffectData(kSparkSprite).scale);
        // The sparks are children of the map, so they need map coordinates and do not follow the
        // unit.
        spark->setPosition(getUnit().getPos() + offset);
        hxGame::getInstance()->getCurrentGameMap()->addChild(spark, kSparkZ);
        m_sprites.emplace_back(spark);
    }
}

void hxDebuff::removeSprites() {
    forEachSprite([](hxGxSprite& sprite) { sprite.removeFromParent(); });
    m_sprites.clear();
}
