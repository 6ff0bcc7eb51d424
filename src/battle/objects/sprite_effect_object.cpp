/*
 * Shows an effect sprite and decides when it has to go. The init that takes an effect id makes the
 * sprite, applies flips, scale and fade time, and passes on to the init that takes a ready sprite,
 * which attaches the object to its parent. From then on update ends the effect by the clock or by
 * the animation, or lets it run on.
 */
#include "battle/objects/sprite_effect_object.h"

#include <algorithm>

#include "battle/objects/object_type.h"
#include "data/effect_manager.h"
#include "engine/color.h"
#include "engine/sprites/sprite_manager.h"

using namespace platform;

hxGxSprite* makeEffectSprite(const std::string& effectId) {
    hxGxSprite* sprite = hxSpriteManager::getInstance()->makeGxsprite(effectId);
    if (sprite) sprite->setBlendMode(hxEffectManager::getInstance()->getEffectData(effectId).blend);
    return sprite;
}

hxSpriteEffectObject::hxSpriteEffectObject() {
    setObjectType(ObjectType::Effect);
}

bool hxSpriteEffectObject::init(Node* parent, const std::string& effectId, const Vec2& pos, float lifetime, bool flipY,
                                bool flipX, float fadeTime) {
    hxGxSprite* sprite = makeEffectSprite(effectId);
    if (sprite) {
        sprite->setFlipX(flipX);
        sprite->setFlipY(flipY);
    }
    setScale(hxEffectManager::getInstance()->getEffectData(effectId).scale);
    m_fadeTime = fadeTime;
    return init(parent, sprite, pos, lifetime);
}

bool hxSpriteEffectObject::init(Node* parent, hxGxSprite* sprite, const Vec2& pos, float lifetime) {
    setSprite(sprite);
    parent->addChild(this);
    setPos(pos);
    m_lifetime = lifetime;
    return true;
}

void hxSpriteEffectObject::update(float dt) {
    hxObject::update(dt);
    m_elapsed += dt;

    // The two negative lifetimes are told apart before the clock is compared, since any elapsed
    // time would already be past them.
    hxGxSprite* sprite = getSprite();
    if (!sprite) {
        markForRemoval();
    } else if (m_lifetime == EffectLifetime::UntilAnimationEnds) {
        if (sprite->isEndAnimation()) markForRemoval();
    } else if (m_lifetime != EffectLifetime::Forever) {
        // Seconds since the fade began. With a lifetime of 2 and a fade of 0.5, the value at 1.75
        // seconds is 0.25, which gives half opacity.
        const float fading = m_elapsed - (m_lifetime - m_fadeTime);
        // The test for a positive fade time also keeps the division below from dividing by zero.
        if (m_fadeTime > 0.0f && fading >= 0.0f) {
            // The last frame may run past the lifetime, which would make the share negative
            // without the lower bound.
            sprite->setOpacity(toColorByte(std::max(1.0f - fading / m_fadeTime, 0.0f)));
        }
        if (m_elapsed >= m_lifetime) markForRemoval();
    }
}
