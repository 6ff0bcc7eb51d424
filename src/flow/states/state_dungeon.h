// One run of a dungeon. Its stage brings its own bottom bar, and the back key does not leave it.
#pragma once

#include "flow/states/state_play.h"

class hxStateDungeon : public hxStatePlay {
public:
    static constexpr char kName[] = "st_dungeon";

    bool init() {
        initStageAndTopBar();
        initProgressAndKeys();
        return true;
    }

    void clickBackbutton() override {}
    void clickPopupWindow(int /*popupId*/, int /*buttonIndex*/, void* /*userData*/) override {}
};
