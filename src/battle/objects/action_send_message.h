// An invisible node that delivers one message after a delay and then leaves the scene.
#pragma once

#include "battle/objects/object_type.h"
#include "battle/unit/faction_for_search.h"
#include "engine/message.h"
#include "platform/scene/node.h"

class hxActionSendMessage : public platform::Node {
public:
    // To one unit, alive or dead, or with kNoObjectId to every unit of the faction.
    void initSendMessage(long objectId, Faction faction, float delay, const hxMessage& message);
    void update(float dt) override;

private:
    void deliver() const;

    long m_objectId = kNoObjectId;
    Faction m_faction = kAnyFaction;
    float m_delay = 0.0f;
    hxMessage m_message;
};
