// Hears when the last message of a tutorial has been dismissed.
#pragma once

#include "platform/base/weak.h"

class hxTutorialListener : public virtual platform::Trackable {
public:
    virtual void endTutorial(long long bit) = 0;
};
