// The campaign: one region after another, with the management pages below. The back key asks whether to leave.
#pragma once

#include "flow/states/state_play.h"

class hxStateGame : public hxStatePlay {
public:
    static constexpr char kName[] = "st_game";

    bool init();

    void clickBackbutton() override;
    void clickPopupWindow(int popupId, int buttonIndex, void* userData) override;

private:
    static constexpr int kNoPopup = -1;

    int m_exitQuestionId = kNoPopup;
};
