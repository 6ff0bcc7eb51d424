// A bag of health flung onto the battle map.
#pragma once

#include "engine/object.h"

class hxLifeFlingBag : public hxObject {
public:
    // Joins the current battle map's object manager, which must exist.
    hxLifeFlingBag();

    // Whoever makes the bag gives it its parent.
    bool init(platform::Node* parent, const CVector2<float>& pos, float value, bool flag);
    void update(float dt) override;

    float getValue() const { return m_value; }
    bool isHealed() const { return m_healed; }
    void healAndRemove() { m_healed = true; }
    // No tower in the game takes a bag.
    void checkHitWithTowerAndHeal() {}

private:
    float m_value = 0.0f;
    bool m_healed = false;
};
