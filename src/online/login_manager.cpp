/*
 * Keeps the signed-in accounts in a short list searched by kind, which signing in, signing out and
 * lookups share as their key. Asking whether a kind is signed in can change the list, because a
 * Facebook entry whose session has ended is dropped on the spot.
 */
#include "online/login_manager.h"

#include <algorithm>

#include "online/facebook.h"
#include "progress/save.h"

void hxLoginManager::login(const hxLoginData& account) {
    // Kinds below guest, such as kLoginNone at -1, are turned away, so an entry found later stands
    // for an account.
    if (account.type < kLoginGuest) return;
    const auto known = std::ranges::find(m_accounts, account.type, &hxLoginData::type);
    if (known == m_accounts.end()) {
        m_accounts.push_back(account);
    } else {
        known->id = account.id;
    }
}

void hxLoginManager::logout(int type) {
    std::erase_if(m_accounts, [type](const hxLoginData& account) { return account.type == type; });
}

bool hxLoginManager::isLoginned(int type) {
    if (type > kLoginFacebook || getLoginData(type).type == kLoginNone) return false;
    // Only Facebook is asked again; for the other kinds the entry in the list is enough.
    if (type != kLoginFacebook || facebook_is_loginned()) return true;
    logout(type);
    return false;
}

hxLoginData hxLoginManager::getLoginData(int type) const {
    const auto known = std::ranges::find(m_accounts, type, &hxLoginData::type);
    return known == m_accounts.end() ? hxLoginData() : *known;
}

hxLoginData hxLoginManager::getCurrentUsingLoginnedData() {
    const int type = hxSave::getInstance()->getCurrentLoginType();
    return isLoginned(type) ? getLoginData(type) : hxLoginData();
}
