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

    // Every edit is allowed.
    bool onTextFieldAttach(platform::TextField&) override { return allow("onTextFieldAttach"); }
    bool onTextFieldDetach(platform::TextField&) override { return allow("onTextFieldDetach"); }
    bool onTextFieldInsert(platform::TextField&, std::string_view) override { return allow("onTextFieldInsert"); }
    bool onTextFieldDeleteBackward(platform::TextField&, std::string_view) override {
        return allow("onTextFieldDeleteBackward");
    }
    // Enter presses the OK button that is in front, and the field keeps the keyboard for another try.
    bool onTextFieldEnter(platform::TextField& field) override;
    bool onTextFieldDraw(platform::TextField& field) override;

    // An on-screen keyboard leaves the name in view, so nothing has to make room for it.
    void keyboardWillShow() { trace("keyboardWillShow"); }
    void keyboardDidShow() { trace("keyboardDidShow"); }
    void keyboardWillHide() { trace("keyboardWillHide"); }
    void keyboardDidHide() { trace("keyboardDidHide"); }

    void clickPopupWindow(int popupId, int buttonIndex, void* userData) override;
    void connectResult(int serial, bool success, const std::string& body, const std::string& tag,
                       const json::Value& result) override;

private:
    static void trace(const char* event);
    static bool allow(const char* event);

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
