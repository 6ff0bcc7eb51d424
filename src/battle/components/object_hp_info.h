// The small health bar over a unit's head. It shows from the first wound on.
#pragma once

#include "battle/components/unit_component.h"

namespace platform {
class ProgressTimer;
}

class hxObjectHpInfo : public UnitComponent {
public:
    static constexpr char kName[] = "hp_info";

    hxObjectHpInfo() : UnitComponent(kName, kBehaviourOrder) {}

    void init();
    void update(float dt) override;
    void handleMessage(const hxMessage& message) override;
    void updateHpBar();

private:
    // The unit owns both. They are null when their pictures are missing.
    hxGxSprite* m_background = nullptr;
    platform::ProgressTimer* m_bar = nullptr;
    float m_visibleTime = 0.0f;
};
