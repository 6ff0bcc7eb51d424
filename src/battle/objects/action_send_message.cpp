/*
 * Counts a delay down in update, then passes the stored message to the game's object manager and
 * removes itself, so that it delivers once.
 */
#include "battle/objects/action_send_message.h"

#include "battle/objects/app_object_manager.h"
#include "flow/game.h"

void hxActionSendMessage::initSendMessage(long objectId, Faction faction, float delay, const hxMessage& message) {
    m_objectId = objectId;
    m_faction = faction;
    m_delay = delay;
    m_message = message;
    scheduleUpdate();
}

void hxActionSendMessage::update(float dt) {
    m_delay -= dt;
    if (m_delay > 0.0f) return;
    deliver();
    removeFromParent();
}

void hxActionSendMessage::deliver() const {
    hxAppObjectManager* manager = hxGame::getInstance()->getAppObjectManager();
    // Without a manager, or a unit of that id, the message is dropped, since update removes the
    // node either way.
    if (!manager) return;
    if (m_objectId == kNoObjectId) {
        manager->sendMessage(m_message, m_faction);
    } else if (hxDefaultObject* unit = manager->getUnit(m_objectId)) {
        unit->setMessage(m_message);
    }
}
