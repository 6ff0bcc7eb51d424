/*
 * Ends the game once a fatal message box is answered, with a file-wide list holding each listener
 * from initAction until then.
 */
#include "flow/action_network_popup_listener.h"

#include <vector>

#include "engine/logger.h"
#include "flow/restart.h"

namespace {

std::vector<platform::Retained<hxActionNetworkPopupListener>> g_unanswered;

}  // namespace

void hxActionNetworkPopupListener::initAction(Mode mode) {
    hxLogger::log(LogLevel::Debug, "hxActionNetworkPopupListener::initAction %d", static_cast<int>(mode));
    m_mode = mode;
    g_unanswered.emplace_back(this);
}

void hxActionNetworkPopupListener::clickPopupWindow(void* /*boxId*/, int /*buttonIndex*/) {
    if (m_mode != Mode::ExitGame) return;
    exitGame();
    // Erasing the entry may drop the last other reference, so this one keeps the node alive until
    // the function returns.
    const platform::Retained self = this;
    std::erase(g_unanswered, this);
}
