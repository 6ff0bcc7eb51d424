// An account that the player is signed in with, and how the account dialogs present its kind.
#pragma once

#include <string>

class hxGxSprite;

enum hxLoginType : int {
    kLoginNone = -1,
    kLoginGuest = 0,
    kLoginGameCenter = 1,  ///< Never signed in on this platform.
    kLoginGoogle = 2,
    kLoginFacebook = 3,
};

struct hxLoginData {
    std::string getLoginDataDesc() const;

    int type = kLoginNone;
    std::string id;
};

/// Empty for an unknown kind.
std::string getLoginTitle(int type);
/// The face of a kind's button, with its title and icon.
hxGxSprite* makeLoginTypeButton(int type);
