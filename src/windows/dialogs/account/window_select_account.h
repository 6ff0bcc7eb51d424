// Lets the player choose the kind of login that the cloud save is kept under, and logs in with it if need be.
#pragma once

#include "windows/dialogs/account/login_dialog.h"

class hxWindowAccount;

// The menu id of a button is its login kind.
class hxWindowSelectAccount : public LoginDialog {
public:
    // The account dialog, which may be null, is kept up to date.
    static hxWindowSelectAccount* make(Node* parent, int zOrder, hxWindowAccount* accountDialog) {
        return open<hxWindowSelectAccount>(parent, zOrder, accountDialog);
    }

    void initWindow(hxWindowAccount* accountDialog);

private:
    void initAccountInfoWindow();
    void updateAccountInfoWindow();
    void menuCallback(int loginType);
    void onLoggedIn(int loginType) override { changeLoginType(loginType); }
    void changeLoginType(int loginType);

    platform::Weak<hxWindowAccount> m_accountDialog;
};
