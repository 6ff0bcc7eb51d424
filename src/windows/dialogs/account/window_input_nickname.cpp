/*
 * Takes a typed name through checking, confirmation and the server before it enters the save. The
 * text field receives the typing and the label mirrors it. OK or Enter leads to sendWishToServer,
 * which checks the text and asks for confirmation; the popup's answer leads to
 * sendNicknameToServer, and the reply to adoptNickname. The popup id and the request serial are
 * kept, so that answers to anything else are ignored. m_nickname is fixed when the confirmation
 * opens, so later typing does not change what is sent.
 */
#include "windows/dialogs/account/window_input_nickname.h"

#include <algorithm>

#include "data/string_manager.h"
#include "engine/code_points.h"
#include "engine/logger.h"
#include "engine/screen.h"
#include "engine/text_format.h"
#include "flow/game.h"
#include "flow/trophy.h"
#include "flow/tutorial_bits.h"
#include "hud/layer_loading_circle.h"
#include "hud/layer_zombie_message.h"
#include "hud/popup_window.h"
#include "online/network.h"
#include "online/server_state.h"
#include "progress/save.h"
#include "windows/dialogs/account/window_user_info.h"

using namespace platform;

namespace {

// Both limits are themselves allowed and are counted in code points.
constexpr int kShortestNickname = 4;
constexpr int kLongestNickname = 12;
// In code points, for the refused text that the popup repeats.
constexpr int kMostQuoted = 60;
constexpr float kInputY = -110;
constexpr char kCursor[] = "|";
constexpr float kBlinkSeconds = 0.5f;
constexpr float kFieldFontSize = 32;
constexpr Vec2 kFieldFromTopLeft{10, 100};
constexpr int kPopupFontSize = 24;
constexpr float kGreetingDim = 0.5f;

// No byte of a multi-byte UTF-8 character falls in these ranges, so letters beyond ASCII are
// refused.
bool isLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Any amount can be typed or pasted; what matters of it is the end, where the typing goes on.
std::string showEnd(const std::string& text, int most) {
    const std::string_view end = lastCodePoints(text, most);
    // Equal sizes mean that nothing was cut. With a limit of 60, a text of 70 letters becomes the
    // ellipsis and its last 60 letters.
    return end.size() == text.size() ? text : "…" + std::string(end);
}

}  // namespace

hxWindowInputNickname::hxWindowInputNickname() {
    g_windowInputNickname = this;
}

void hxWindowInputNickname::initWindow() {
    initFrame();
    const MenuCallback callback = onClick("hxWindowInputNickname", &hxWindowInputNickname::menuCallback);
    addOkButton(callback);
    addCancelButton(callback);
    addText(formatText(getText("msg_000058"), kShortestNickname, kLongestNickname),
            {.size = 22, .area = {kTextWidth, 96}, .outline = ui::kGreyOutline}, {kMargin, -50});
    m_inputLabel = addText("", {.size = 26, .area = {512, 230}, .align = HAlign::Center, .outline = ui::kGreyOutline},
                           {kCentreX, kInputY}, kAnchorTop);
    scheduleUpdate();
}

bool hxWindowInputNickname::onTouchBegan(const Touch& /*touch*/) {
    // The field is made at the first touch and is null until then, which update and
    // sendWishToServer have to allow for.
    if (!m_field) startInputText();
    m_field->attach();
    return true;
}

void hxWindowInputNickname::startInputText() {
    m_field = create<TextField>("", TEXTURE_FONT_NAME(true), kFieldFontSize);
    m_field->setDelegate(this);
    ui::place(this, m_field,
              {.at = Vec2{0, ui::windowSize().height} + kFieldFromTopLeft * ui::scale(), .anchor = kAnchorBottomLeft});
}

void hxWindowInputNickname::update(float dt) {
    m_cursorSeconds += dt;
    if (m_cursorSeconds < kBlinkSeconds) return;
    // Subtracting instead of zeroing keeps the remainder, so the blinking does not drift: 0.48 and
    // a frame of 0.04 make 0.52, of which 0.02 carries over.
    m_cursorSeconds -= kBlinkSeconds;
    m_isCursorShown = !m_isCursorShown;
    if (m_field) updateTextInputBox();
}

void hxWindowInputNickname::trace(const char* event) {
    hxLogger::log(LogLevel::Debug, "hxWindowInputNickname::%s", event);
}

bool hxWindowInputNickname::allow(const char* event) {
    trace(event);
    // False lets the field go on with the event. onTextFieldEnter answers true instead, which
    // keeps Enter from the field's own handling.
    return false;
}

bool hxWindowInputNickname::onTextFieldEnter(TextField& /*field*/) {
    // While a loading circle is up, Enter neither answers a popup nor sends a wish.
    if (isExistLoadingCircle()) return true;
    if (hxPopupWindow* popup = hxPopupWindowManager::getInstance()->getShownWindow()) {
        // A shown popup takes Enter before the dialog does, so a second Enter confirms the name
        // instead of opening another confirmation.
        popup->answer(kFirstButton);
    } else {
        sendWishToServer();
    }
    return true;
}

bool hxWindowInputNickname::onTextFieldDraw(TextField& /*field*/) {
    // Refreshing at each draw shows a new letter without waiting for the next blink.
    updateTextInputBox();
    return false;
}

void hxWindowInputNickname::updateTextInputBox() {
    // What the input method is still putting together shows too, as it would in the field itself.
    const std::string typed = m_field->getText() + m_field->getComposition();
    // The cursor is added to the label's text only, so it never becomes part of the nickname.
    m_inputLabel->setText(m_isCursorShown ? typed + kCursor : typed);
}

void hxWindowInputNickname::menuCallback(int id) {
    if (id == kCancelButtonId) {
        closeWindow();
    } else if (id == kOkButtonId) {
        sendWishToServer();
    }
}

int hxWindowInputNickname::showPopup(const std::string& text, PopupButton secondButton) {
    // The answer is the popup's id. Only the confirmation's is kept, so clicks on a popup about a
    // refused text do nothing in clickPopupWindow.
    return hxPopupWindowManager::getInstance()->addPopupWindow(
        getParent(), text, {1, 1, 1, 1}, PopupButton::Ok, secondButton, kPopupFontSize, HAlign::Left, VAlign::Top,
        hxPopupWindowManager::kTextOffset, this, nullptr, kErrorPopupZ, true, false);
}

bool hxWindowInputNickname::isValidWish(const std::string& text) {
    const int length = countCodePoints(text);
    const bool fits = length >= kShortestNickname && length <= kLongestNickname;
    // The length is judged first and decides the message: "abc" is too short and gets msg_000077,
    // while "ab_cd" fits but has a wrong character and gets msg_000078.
    if (fits && std::ranges::all_of(text, isLetterOrDigit)) return true;

    ui::playSound(ui::kSoundRefused);
    showPopup(fits ? formatText(getText("msg_000078"), text)
                   : formatText(getText("msg_000077"), kShortestNickname, kLongestNickname, showEnd(text, kMostQuoted)),
              PopupButton::None);
    return false;
}

void hxWindowInputNickname::sendWishToServer() {
    // Without a field the text is empty, and its length of 0 makes isValidWish refuse it.
    const std::string text = m_field ? m_field->getText() : std::string();
    if (!isValidWish(text)) return;
    m_nickname = text;
    m_confirmationId = showPopup(formatText(getText("msg_000079"), m_nickname), PopupButton::Cancel);
}

void hxWindowInputNickname::clickPopupWindow(int popupId, int buttonIndex, void* /*userData*/) {
    if (popupId == m_confirmationId && buttonIndex == kFirstButton) sendNicknameToServer();
}

void hxWindowInputNickname::sendNicknameToServer() {
    // Cleared before sending, or a refusal from an earlier try would make connectResult take an
    // accepted name for a refused one.
    g_invalidNickname = false;
    m_requestSerial =
        hxNetwork::getInstance()->connect(NET_CMD_NICKNAME, {{"nickname", m_nickname}}, kGameServer, this, true);
}

void hxWindowInputNickname::connectResult(int serial, bool success, const std::string& /*body*/,
                                          const std::string& /*tag*/, const json::Value& /*result*/) {
    // A refusal is on the screen already, and the player may try again.
    if (serial != m_requestSerial || (success && g_invalidNickname)) return;
    // A request that failed closes the dialog too, but leaves the save as it was.
    if (success) adoptNickname();
    closeWindow();
}

void hxWindowInputNickname::adoptNickname() {
    hxGame::getInstance()->unlockAchievement(Trophy::Nickname);
    hxSave& save = *hxSave::getInstance();
    save.getGameProgressDataRef().nickname = m_nickname;
    save.getGameProgressDataRef().lastChangeNicknameTime = getNMTimeStamp();

    // The greeting and the notice to the server belong to the first nickname; once the bit is set,
    // a later change skips them.
    if (!save.isCompleteTutorial(TutorialBit::NicknameSet)) {
        save.setCompleteTutorial(TutorialBit::NicknameSet, true);
        hxLayerZombieMessage::make(getParent(), kConquestMessageZ, kGreetingDim, nullptr)
            ->setMessage(formatText(getText("msg_000080"), m_nickname), true, nullptr, nullptr);
        netCheckAndSendCompleteTutorial(TutorialBit::NicknameSet, true);
    }
    // Saving comes last so that the nickname, its time and the tutorial bit are written together.
    save.saveGame();
    // With any other kind of parent the cast gives null, and there is no profile to update.
    if (auto* profile = dynamic_cast<hxWindowUserInfo*>(getParent())) profile->updateNickname();
}
