/*
 * Runs a dropped item's life from its own clock. initItem sets the clock to zero, and update adds
 * each frame's time, makes the item edible after 1 second and takes it away at 2.5.
 */
#include "battle/objects/drop_item.h"

#include "battle/objects/app_object_manager.h"
#include "flow/game.h"

namespace {

// Seconds after the drop.
constexpr float kEdibleFrom = 1.0f;
constexpr float kGoneAt = 2.5f;

}  // namespace

hxDropItem::hxDropItem() {
    setObjectType(ObjectType::Item);
    hxGame::getInstance()->getAppObjectManager()->addObject(this);
}

void hxDropItem::initItem(int itemType, bool flag, const CVector2<float>& pos) {
    setPos(pos);
    m_itemType = itemType;
    m_flag = flag;
    m_edible = false;
    m_elapsed = 0.0f;
}

void hxDropItem::update(float dt) {
    hxObject::update(dt);
    m_elapsed += dt;
    // This comes before the removal check because eatItem ignores an item that is not yet edible.
    // A single frame of 3 seconds thus still removes it.
    if (m_elapsed >= kEdibleFrom) m_edible = true;
    if (m_elapsed >= kGoneAt) eatItem();
}

void hxDropItem::eatItem() {
    if (m_edible) markForRemoval();
}
