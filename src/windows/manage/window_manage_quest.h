// The page of the quests, which earn souls by themselves.
#pragma once

#include "windows/manage/window_manage_common.h"

class hxWindowManageQuest : public hxWindowManageCommon {
public:
    void initManage() override;
};
