/*
 * Offers Google and Facebook as the kind of login and records the chosen one in the save. A tap
 * goes straight to changeLoginType when the player is already signed in; otherwise it starts a
 * login, and onLoggedIn leads to the same method. The account dialog may be null, so it is tested
 * before it is refreshed.
 */
#include "windows/dialogs/account/window_select_account.h"

#include "data/string_manager.h"
#include "engine/lib.h"
#include "flow/game.h"
#include "flow/pause_state.h"
#include "hud/layer_loading_circle.h"
#include "progress/save.h"
#include "windows/dialogs/account/window_account.h"

void hxWindowSelectAccount::initWindow(hxWindowAccount* accountDialog) {
    m_accountDialog = accountDialog;
    initFrame();
    addOkButton();
    addCancelButton();
    initAccountInfoWindow();
    if (m_accountDialog) m_accountDialog->updateAccountInfoWindow();
}

void hxWindowSelectAccount::initAccountInfoWindow() {
    const MenuCallback callback = onClick("hxWindowSelectAccount", &hxWindowSelectAccount::menuCallback);
    addText(getText("msg_000051"), {.size = 22, .area = {kTextWidth, 96}}, {kMargin, -80});
    addDivider(-140);
    addFrameButton(makeLoginTypeButton(kLoginGoogle), kLoginGoogle, {199, -170}, callback);
    addFrameButton(makeLoginTypeButton(kLoginFacebook), kLoginFacebook, {199, -246}, callback);
}

void hxWindowSelectAccount::updateAccountInfoWindow() {
    if (m_accountDialog) m_accountDialog->updateAccountInfoWindow();
    closeWindow();
}

void hxWindowSelectAccount::menuCallback(int loginType) {
    ui::playSound(ui::kSoundDing);
    const bool isGameService = loginType == kLoginGameCenter || loginType == kLoginGoogle;
    if (isGameService) g_pauseTime = hxLib::getTimeMilliSec();

    // A kind that is neither a game service nor Facebook, such as guest, needs no sign-in and
    // counts as logged in.
    const bool isLoggedIn = isGameService ? hxGame::getInstance()->isGameCenterSignedIn()
                                          : loginType != kLoginFacebook || facebook_is_loginned();
    if (isLoggedIn) return changeLoginType(loginType);
    if (isGameService) showGlobalLoadingCircle(nullptr);
    startLogin(loginType);
}

void hxWindowSelectAccount::changeLoginType(int loginType) {
    // A kind outside the span from guest to Facebook leaves both the save and the dialog as they
    // were.
    if (loginType < kLoginGuest || loginType > kLoginFacebook) return;
    // The two writes after the dialog closes go through this local reference and touch no member.
    hxSave& save = *hxSave::getInstance();
    save.setCurrentLoginType(loginType, false);
    updateAccountInfoWindow();  // This dialog is gone from here on.
    save.saveGame();
    save.saveConfig();
}
