// One effect sprite, such as a spark or a burst, shown at a point of the battle map until its time is up.
#pragma once

#include <string>

#include "engine/object.h"

// What may stand in place of a lifetime in seconds.
namespace EffectLifetime {
inline constexpr float UntilAnimationEnds = -2.0f;
inline constexpr float Forever = -1.0f;
}  // namespace EffectLifetime

// The sprite of an effect id, blended as the effect sheet says. Null if it cannot be made.
hxGxSprite* makeEffectSprite(const std::string& effectId);

class hxSpriteEffectObject : public hxObject {
public:
    hxSpriteEffectObject();

    // The last `fadeTime` seconds fade out. An effect whose sprite cannot be made shows nothing and ends at once.
    bool init(platform::Node* parent, const std::string& effectId, const CVector2<float>& pos, float lifetime,
              bool flipY = false, bool flipX = false, float fadeTime = 0.0f);
    // Shows the sprite as it is, without the effect sheet's blend and scale.
    bool init(platform::Node* parent, hxGxSprite* sprite, const CVector2<float>& pos, float lifetime);

    void update(float dt) override;
    bool isCollidedWithRect(const hxRect<float>& /*rect*/) override { return false; }

private:
    float m_lifetime = EffectLifetime::Forever;
    float m_fadeTime = 0.0f;
    float m_elapsed = 0.0f;
};
