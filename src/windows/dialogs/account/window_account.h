// Shows the login in use, and keeps a copy of the save on the game server under it.
#pragma once

#include "hud/popups.h"
#include "online/network_listener.h"
#include "windows/dialogs/account/login_dialog.h"

class hxWindowAccount : public LoginDialog, public hxPopupWindowListener, public hxNetworkListener {
public:
    enum Button { kDownload, kUpload, kChangeAccount, kLogin };

    static hxWindowAccount* make(Node* parent, int zOrder) { return open<hxWindowAccount>(parent, zOrder); }

    void initWindow();
    // Rebuilds the login button, which works only while the kind in use is not logged in.
    void updateAccountInfoWindow();
    // After a download the battle stands still until the restart, so this restarts as well. While a download is
    // under way the dialog stays open.
    void closeWindow() override;

    void clickPopupWindow(int popupId, int buttonIndex, void* userData) override;
    void connectResult(int serial, bool success, const std::string& body, const std::string& tag,
                       const json::Value& result) override;

private:
    static constexpr int kNotSent = -1;

    void initAccountInfoWindow();
    void menuCallback(int id);
    void onLoggedIn(int /*loginType*/) override { updateAccountInfoWindow(); }
    void askToTransfer(PopupQuestion& question, const char* textKey);
    void upload(const hxLoginData& account);
    void download(const hxLoginData& account);

    platform::MenuItem* m_loginButton = nullptr;
    PopupQuestion m_uploadQuestion;
    PopupQuestion m_downloadQuestion;
    int m_restartNoticeId = kNoPopup;
    int m_uploadSerial = kNotSent;
    int m_downloadSerial = kNotSent;  // Until its reply.
};
