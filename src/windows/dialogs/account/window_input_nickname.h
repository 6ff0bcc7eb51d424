// Lets a player without a nickname choose one. It becomes theirs only once the server has accepted it.
#pragma once

#include <string>

#include "hud/popup_window_manager.h"
#include "online/network_listener.h"
#include "platform/text/text_field.h"
#include "windows/dialogs/window_common.h"

class hxWindowInputNickname : public hxWindowCommon,
                              public platform::TextFieldDelegate,
                              public hxNetworkListener,
                              public hxPopupWindowListener {
public:
    static hxWindowInputNickname* make(Node* parent, int zOrder) { return open<hxWindowInputNickname>(parent, zOrder); }

    hxWindowInputNickname();

    void initWindow();
    void initWish(const std::string& wish) { m_wish = wish; }
    void endInputNickname() { closeWindow(); }
    void update(float dt) override;

    // Any touch beside the buttons takes the keyboard. The back key does not close this dialog.
    bool onTouchBegan(const platform::Touch& touch) override;
    void clickBackbutton() override {}

    bool onTextFieldDraw(platform::TextField& field) override;
    void clickPopupWindow(int popupId, int buttonIndex, void* userData) override;
    void connectResult(int serial, bool success, const std::string& body, const std::string& tag,
                       const json::Value& result) override;

private:
    void startInputText();
    void updateTextInputBox();
    void menuCallback(int id);
    // Tells the player what is wrong with a text that it refuses.
    bool isValidWish(const std::string& text);
    void sendWishToServer();
    void sendNicknameToServer();
    void adoptNickname();
    int showPopup(const std::string& text, PopupButton secondButton);

    platform::TextField* m_field = nullptr;  // Above the window's edge; the label shows what it holds.
    platform::Label* m_inputLabel = nullptr;
    float m_cursorSeconds = 0;
    bool m_isCursorShown = true;
    std::string m_wish;
    std::string m_nickname;  // The one that is being confirmed or sent.
    int m_confirmationId = kNoPopup;
    int m_requestSerial = -1;
};

// The server's refusals are shown on it.
inline platform::Weak<hxWindowInputNickname> g_windowInputNickname;
