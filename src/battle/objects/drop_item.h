// A pickup lying on the battle map: out of reach for its first moment, and gone soon after.
#pragma once

#include "engine/object.h"

class hxDropItem : public hxObject {
public:
    // Joins the current battle map's object manager, which must exist.
    hxDropItem();

    void initItem(int itemType, bool flag, const CVector2<float>& pos);
    void update(float dt) override;

    int getItemType() const { return m_itemType; }
    bool getItemFlag() const { return m_flag; }
    bool isCanEat() const { return m_edible; }
    void eatItem();

private:
    int m_itemType = -1;
    bool m_flag = false;
    bool m_edible = false;
    float m_elapsed = 0.0f;
};
