/*
 * Adds a health bag to the battle's object manager as it is constructed. init then stores its
 * value and position, and leaves the parent to the caller.
 */
#include "battle/objects/life_fling_bag.h"

#include "battle/objects/app_object_manager.h"
#include "flow/game.h"

hxLifeFlingBag::hxLifeFlingBag() {
    setObjectType(ObjectType::LifeBag);
    hxGame::getInstance()->getAppObjectManager()->addObject(this);
}

bool hxLifeFlingBag::init(platform::Node* /*parent*/, const CVector2<float>& pos, float value, bool /*flag*/) {
    m_value = value;
    setPos(pos);
    return true;
}

void hxLifeFlingBag::update(float dt) {
    hxObject::update(dt);
    checkHitWithTowerAndHeal();
}
