// The page that shows the map of the world. It has no boards, and the bottom bar has no button for it.
#pragma once

#include "windows/manage/window_manage_common.h"

class hxWindowManageRegion : public hxWindowManageCommon {
public:
    void initManage() override;

private:
    void doBoardAction(int /*board*/) override {}
};
