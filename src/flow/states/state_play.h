// What the game state and the dungeon state share: the layer that holds the stage, the top bar, the idle timers and
// the back key.
#pragma once

#include "flow/backbutton_action.h"
#include "hud/popup_window_listener.h"
#include "platform/scene/layer.h"

class hxStatePlay : public platform::Layer, public hxPopupWindowListener, public hxBackbuttonAction {
public:
    int getBackButtonPriority() override { return getLocalZOrder(); }

protected:
    static constexpr int kBarZ = 9999;

    void initStageAndTopBar();
    // Comes after the bars, so that in every frame they update before the timers.
    void initProgressAndKeys();

private:
    void onKeyReleased(platform::Key key);
};
