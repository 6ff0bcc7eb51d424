// A stun that also holds the unit's animation still, in ice that thaws during its last second.
#pragma once

#include "battle/debuffs/debuff_stun.h"

class hxDebuffFreeze : public hxDebuffStun {
public:
    static constexpr char kName[] = "debuff_stop";

    explicit hxDebuffFreeze(std::string name = kName);
    ~hxDebuffFreeze() override;

    void init(float duration, const std::string& spriteId, float scale) override;
    void update(float dt) override;
    CVector2<float> getDebuffSpritePos() const override { return getUnit().getBottomPos(); }

private:
    bool m_thawing = false;
};
