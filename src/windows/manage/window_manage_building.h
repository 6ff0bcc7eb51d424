// The page that shows the player's buildings, grey until they are opened. It sells nothing, and the bottom bar has no
// button for it.
#pragma once

#include "windows/manage/window_manage_common.h"

class hxWindowManageBuilding : public hxWindowManageCommon {
public:
    static constexpr int kBuildingCount = 10;

    void initManage() override;

private:
    void doBoardAction(int /*board*/) override {}
};
