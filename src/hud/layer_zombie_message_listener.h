// Hears when the player dismisses a character's message.
#pragma once

#include "platform/base/weak.h"

class hxLayerZombieMessageListener : public virtual platform::Trackable {
public:
    virtual void clickZombieMessageOkButton(void* userData) = 0;
    virtual void endTalkForTutorial() {}
};
