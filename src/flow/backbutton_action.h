// Anything that can take the back key.
#pragma once

#include "platform/base/weak.h"

class hxBackbuttonAction : public virtual platform::Trackable {
public:
    virtual void clickBackbutton() = 0;
    virtual int getBackButtonPriority() = 0;
};
