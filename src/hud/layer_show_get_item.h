// Presents a single find in a burst of light. It blocks every touch, and removes itself after a while or at a tap.
#pragma once

#include "platform/scene/layer.h"

class hxGxSprite;

class hxLayerShowGetItem : public platform::Layer {
public:
    // What stands in the light: the caller's sprite, or one of three stock pictures.
    enum class Kind { GivenSprite, Stock1, Stock2, Stock3 };
    static constexpr platform::Vec2 kWindowCentre{-1, -1};

    // The layer has no parent yet.
    static hxLayerShowGetItem* make(Kind kind, hxGxSprite* sprite, const platform::Vec2& position);

    void update(float dt) override;

private:
    void initLayer(Kind kind, hxGxSprite* sprite, const platform::Vec2& position);

    float m_remainingSeconds = -1;
};
