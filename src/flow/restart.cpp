/*
 * Leaves the running game in one of three ways: back to the loading state, out through the
 * director, or out by way of an error box.
 */
#include "flow/restart.h"

#include "data/string_manager.h"
#include "engine/engine_root.h"
#include "engine/logger.h"
#include "flow/action_network_popup_listener.h"
#include "flow/states/state_loading.h"
#include "flow/states/state_switch.h"
#include "platform/scene/director.h"

void restartGame() {
    switchState<hxStateLoading>();
}

void exitGame() {
    platform::Director::get().end();
}

void showMessageAndExitGame(const std::string& text) {
    auto* listener = platform::create<hxActionNetworkPopupListener>();
    // Set before the box goes up, so that an answer finds the mode in place.
    listener->initAction(hxActionNetworkPopupListener::Mode::ExitGame);
    hxLogger::log(LogLevel::Debug, "showMessageAndRestart msg=%s", text.c_str());
    hxEngineRoot::getInstance()->addMessageBox(getText("msg_title_error"), text, getText("msg_ok"), listener);
}
