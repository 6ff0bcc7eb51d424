// The page of the main upgrades.
#pragma once

#include "windows/manage/window_manage_common.h"

class hxWindowManageMain : public hxWindowManageCommon {
public:
    void initManage() override;
};
