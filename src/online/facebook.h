// The social login. Reports arrive on the main thread and go to whoever asked last.
#pragma once

#include <string>

#include "platform/base/weak.h"

/// The three texts of a login, as the Java side delivers them. The game uses only the id.
struct hxFacebookLoginData {
    std::string id;
    std::string name;
    std::string detail;
};

class hxFacebookListener : public virtual platform::Trackable {
public:
    virtual void changeLoginState(bool /*loggedIn*/, bool /*other*/) {}
    virtual void updateLoginInfo(const hxFacebookLoginData& /*data*/, bool /*ok*/) {}

protected:
    ~hxFacebookListener() override = default;
};

extern platform::Weak<hxFacebookListener> g_facebookListener;
extern hxFacebookLoginData g_facebookLoginData;

/// Answered by `changeLoginState`.
void facebook_login(hxFacebookListener* listener);
/// Answered by `updateLoginInfo`.
void facebook_update_facebook_login_info(hxFacebookListener* listener);
void facebook_logout();
bool facebook_is_loginned();
