/*
 * Takes the player through an outside login and passes the outcome on. startLogin notes the kind
 * and opens the screen, a listener callback takes the reply, and a success reaches the hub before
 * onLoggedIn tells the subclass. Facebook needs two replies: the login state first, then the
 * account data.
 */
#include "windows/dialogs/account/login_dialog.h"

#include "data/string_manager.h"
#include "engine/lib.h"
#include "engine/text_format.h"
#include "flow/game.h"
#include "flow/pause_state.h"
#include "hud/layer_loading_circle.h"
#include "hud/popups.h"

namespace {

void returnFromOutsideScreen() {
    g_pauseTime = hxLib::getTimeMilliSec();
    g_isIgnorePassCheckTime = false;
}

}  // namespace

LoginDialog::~LoginDialog() {
    // By now every handle to this dialog has expired.
    if (g_facebookListener.hasExpired()) g_facebookListener = hxGame::getInstance();
}

void LoginDialog::startLogin(int loginType) {
    m_pendingType = loginType;
    if (loginType == kLoginGameCenter || loginType == kLoginGoogle) {
        g_isIgnorePassCheckTime = true;
        hxGame::getInstance()->initGameCenter(this);
        gcSignIn(this);
    } else if (loginType == kLoginFacebook) {
        g_isIgnorePassCheckTime = true;
        facebook_login(this);
    }
}

void LoginDialog::processGameCenterAuth(int result) {
    hideGlobalLoadingCircle();
    // This comes before the result is tested, so the flag raised in startLogin is dropped after a
    // failure too.
    returnFromOutsideScreen();
    if (result != kGameCenterSignedIn) return showLoginFail(m_pendingType);
    hxGame::getInstance()->processGameCenterAuth(result);
    onLoggedIn(m_pendingType);
}

void LoginDialog::changeLoginState(bool loggedIn, bool /*other*/) {
    returnFromOutsideScreen();
    if (!loggedIn) return showLoginFail(m_pendingType);
    // The login is not reported yet; that waits for updateLoginInfo.
    facebook_update_facebook_login_info(this);
}

void LoginDialog::updateLoginInfo(const hxFacebookLoginData& data, bool ok) {
    returnFromOutsideScreen();
    if (!ok) return showLoginFail(m_pendingType);
    hxGame::getInstance()->updateLoginInfo(data, true);
    onLoggedIn(kLoginFacebook);
}

void LoginDialog::showLoginFail(int loginType) {
    showNotice(getParent(), formatTextWithin(kLongFormattedTextSize, getText("msg_000043"), getLoginTitle(loginType)));
}
