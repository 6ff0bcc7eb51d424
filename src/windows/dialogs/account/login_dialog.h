// What the two account dialogs share: sending the player to a login screen outside the game, and hearing how it went.
#pragma once

#include "online/facebook.h"
#include "online/game_center.h"
#include "online/login_data.h"
#include "windows/dialogs/window_common.h"

class LoginDialog : public hxWindowCommon, public hxGameCenterListener, public hxFacebookListener {
public:
    // Results that are still to come go to the hub.
    ~LoginDialog() override;

    void processGameCenterAuth(int result) override;
    void changeLoginState(bool loggedIn, bool other) override;
    void updateLoginInfo(const hxFacebookLoginData& data, bool ok) override;

protected:
    // Does nothing for a kind that has no login screen.
    void startLogin(int loginType);
    // The hub has recorded the login by now.
    virtual void onLoggedIn(int loginType) = 0;

private:
    void showLoginFail(int loginType);

    int m_pendingType = kLoginNone;
};
