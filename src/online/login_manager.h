// The accounts that the player is signed in with during this run, at most one of each kind.
#pragma once

#include <vector>

#include "engine/singleton.h"
#include "online/login_data.h"

class hxLoginManager : public hxSingleton<hxLoginManager> {
public:
    /// Replaces the id when the kind is already there.
    void login(const hxLoginData& account);
    void logout(int type);

    /// Asks the Java side about a social login, and forgets one that has ended there.
    bool isLoginned(int type);

    /// An account of kind `kLoginNone` when there is none.
    hxLoginData getLoginData(int type) const;
    /// The account of the kind chosen in the settings, if it is signed in.
    hxLoginData getCurrentUsingLoginnedData();

private:
    std::vector<hxLoginData> m_accounts;
};
