// Lets showers of drops fall from its owner. The owner's `ai_param2` says how many, how often, how large and how far.
#pragma once

#include "engine/object_component.h"

class hxOrnamentActionRain : public hxObjectComponent {
public:
    using hxObjectComponent::hxObjectComponent;

    void init();
    void update(float dt) override;
    // One drop.
    void makeRain();

private:
    template <typename T>
    struct Range {
        T min;
        T max;
    };

    static float drawHundredths(const Range<float>& range);

    float m_timer = 0;
    Range<int> m_drops{1, 2};
    Range<float> m_interval{0.1f, 0.5f};  // Seconds.
    Range<float> m_scale{0.5f, 1.0f};
    Range<int> m_fallTiles{3, 6};
};
