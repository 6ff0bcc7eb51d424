// Keeps a unit from acting. Its AI starts afresh when the stun begins and when it ends.
#pragma once

#include "battle/debuffs/debuff.h"

class hxDebuffStun : public hxDebuff {
public:
    static constexpr char kName[] = "debuff_stun";

    explicit hxDebuffStun(std::string name = kName);
    ~hxDebuffStun() override;

    void init(float duration, const std::string& spriteId, float scale) override;
    CVector2<float> getDebuffSpritePos() const override { return getUnit().getHeadPos(); }

protected:
    // Sizes the sprites to the unit's body; they are drawn for one `fittingWidth` wide.
    void fitSprites(float fittingWidth, float leastScale);
    // The unit to wake at the end. Null once it is being destroyed, when there is nobody left to wake.
    hxDefaultObject* getStunnedUnit() const { return m_stunnedUnit.get(); }

private:
    platform::Weak<hxDefaultObject> m_stunnedUnit;
};
