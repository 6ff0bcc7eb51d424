// The page on which zombie kinds are unlocked and levelled up.
#pragma once

#include "windows/manage/window_manage_common.h"

class hxWindowManageZombie : public hxWindowManageCommon {
public:
    void initManage() override;
};
