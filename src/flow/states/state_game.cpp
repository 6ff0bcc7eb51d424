/*
 * Builds the campaign screen from the steps of hxStatePlay, with the bottom bar added in between,
 * and handles the question about leaving. clickBackbutton keeps the id of its popup, and
 * clickPopupWindow acts on an answer only if it carries that id.
 */
#include "flow/states/state_game.h"

#include "data/string_manager.h"
#include "engine/logger.h"
#include "flow/dev/action_for_robo_test.h"
#include "flow/game.h"
#include "flow/restart.h"
#include "hud/game_ui_bottom.h"
#include "hud/popup_window_manager.h"
#include "hud/z_order.h"

bool hxStateGame::init() {
    hxLogger::log(LogLevel::Debug, "hxStateGame::init() ss");
    initStageAndTopBar();

    auto* bottomBar = platform::create<hxGameUiBottom>();
    addChild(bottomBar, kBarZ);
    bottomBar->initGameUiBottom();

    initProgressAndKeys();
    if (POPUP_FOR_ROTO_TEST) addRoboTest(this, "game");
    hxLogger::log(LogLevel::Debug, "hxStateGame::init() ee");
    return true;
}

void hxStateGame::clickBackbutton() {
    m_exitQuestionId =
        hxPopupWindowManager::getInstance()->addPopupWindow(getParent(), getText("msg_ask_exit_game"), PopupButton::Ok,
                                                            PopupButton::Cancel, this, nullptr, kDialogZ, true, false);
}

void hxStateGame::clickPopupWindow(int popupId, int buttonIndex, void* /*userData*/) {
    if (popupId != m_exitQuestionId) return;
    // Forgotten on either answer, so the question counts as closed after Cancel too.
    m_exitQuestionId = kNoPopup;
    if (buttonIndex != kFirstButton) return;
    // Saving comes first, because exitGame ends the director.
    hxGame::getInstance()->saveBeforeLeaving();
    exitGame();
}
