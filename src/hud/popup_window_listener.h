// How the asker of a question learns which button was pressed. The close button and the back key report nothing.
#pragma once

#include "platform/base/weak.h"

class hxPopupWindowListener : public virtual platform::Trackable {
public:
    static constexpr int kFirstButton = 0;
    static constexpr int kSecondButton = 1;

    virtual void clickPopupWindow(int popupId, int buttonIndex, void* userData) = 0;
};
