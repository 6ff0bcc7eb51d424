/*
 * Lets the player log in, change accounts and copy the save to or from the game server. Both
 * transfers take the same path: a button asks a question, clickPopupWindow receives the answer and
 * sends the request, and connectResult recognises the reply by its serial number. A successful
 * download leads to a notice and then a restart. The download serial and the notice id record how
 * far that has come, and closeWindow consults both.
 */
#include "windows/dialogs/account/window_account.h"

#include "data/string_manager.h"
#include "engine/lib.h"
#include "engine/text_format.h"
#include "flow/pause_state.h"
#include "flow/restart.h"
#include "online/login_manager.h"
#include "online/network.h"
#include "platform/codec/base64.h"
#include "progress/save.h"
#include "windows/dialogs/account/wide_button.h"
#include "windows/dialogs/account/window_select_account.h"

using namespace platform;

namespace {

int getLoginTypeInUse() {
    return hxSave::getInstance()->getCurrentLoginType();
}

// Upload and download name the account by the same two fields, so a save is fetched under the
// identity it was stored with.
json::Object describe(const hxLoginData& account) {
    return {{"login_type", account.type}, {"login_id", account.id}};
}

}  // namespace

void hxWindowAccount::initWindow() {
    initFrame();
    addOkButton();
    addCancelButton();
    initAccountInfoWindow();
    // This adds the login button, which initAccountInfoWindow leaves out because it is rebuilt
    // after each login.
    updateAccountInfoWindow();
}

void hxWindowAccount::initAccountInfoWindow() {
    const MenuCallback callback = onClick("hxWindowAccount", &hxWindowAccount::menuCallback);
    addText(getText("msg_000041"), {.size = 22, .area = {kTextWidth, 96}}, {kMargin, -52});
    addFrameButton(makeWideButton(getText("msg_000050")), kChangeAccount, {346, -80}, callback);
    addDivider(-160);
    addFrameButton(makeWideButton(getText("config_save_game_data")), kUpload, {51, -205}, callback);
    addFrameButton(makeWideButton(getText("config_load_game_data")), kDownload, {346, -205}, callback);
    addText(getText("msg_000042"), {.size = 20, .color = kYellow, .area = {kTextWidth, 0}}, {kMargin, -300});
}

void hxWindowAccount::updateAccountInfoWindow() {
    // On the first call, from initWindow, the pointer is still null.
    removeButton(m_loginButton);
    m_loginButton = addFrameButton(makeLoginTypeButton(getLoginTypeInUse()), kLogin, {kMargin, -80},
                                   onClick("hxWindowAccount", &hxWindowAccount::menuCallback));
    m_loginButton->setEnabled(!hxLoginManager::getInstance()->isLoginned(getLoginTypeInUse()));
}

void hxWindowAccount::closeWindow() {
    // The reply to a download stops the battle, and only this dialog would get the game going again.
    if (m_downloadSerial != kNotSent) return;
    if (m_restartNoticeId != kNoPopup) restartGame();
    LoginDialog::closeWindow();
}

void hxWindowAccount::menuCallback(int id) {
    // The transfers return before the shared sound below, because askToTransfer chooses between
    // the refusal sound and the usual one.
    if (id == kDownload) return askToTransfer(m_downloadQuestion, "msg_000049");
    if (id == kUpload) return askToTransfer(m_uploadQuestion, "msg_000048");

    ui::playSound(ui::kSoundDing);
    if (id == kChangeAccount) {
        hxWindowSelectAccount::make(getParent(), kDialogZ, this);
    } else {
        startLogin(getLoginTypeInUse());
    }
}

void hxWindowAccount::askToTransfer(PopupQuestion& question, const char* textKey) {
    g_pauseTime = hxLib::getTimeMilliSec();
    if (!hxLoginManager::getInstance()->isLoginned(getLoginTypeInUse())) {
        const std::string title = getLoginTitle(getLoginTypeInUse());
        ui::playSound(ui::kSoundRefused);
        showNotice(getParent(), formatText(getText("msg_000071"), title, title));
        return;
    }
    ui::playSound(ui::kSoundDing);
    question.askWithDetails(getParent(), getText(textKey), this);
}

void hxWindowAccount::clickPopupWindow(int popupId, int buttonIndex, void* /*userData*/) {
    // Any button of the restart notice restarts the game. This is tested before the account, so
    // the restart does not depend on a login.
    if (popupId == m_restartNoticeId) return restartGame();

    // The account is read afresh, since the login may have changed while the question was open.
    const hxLoginData account = hxLoginManager::getInstance()->getCurrentUsingLoginnedData();
    if (account.type == kLoginNone) return;
    if (m_uploadQuestion.isAccepted(popupId, buttonIndex)) upload(account);
    if (m_downloadQuestion.isAccepted(popupId, buttonIndex)) download(account);
}

void hxWindowAccount::upload(const hxLoginData& account) {
    hxSave::getInstance()->saveGame();
    json::Object params = describe(account);
    // The upload is built from the record in memory and travels as one base64 string, not as
    // nested JSON.
    params["save_game_data"] = base64Encode(json::Serialize(playerRecord().makeJsonValue()));
    m_uploadSerial = hxNetwork::getInstance()->connect(NET_CMD_UPLOAD_SAVE, params, kGameServer, this, true);
}

void hxWindowAccount::download(const hxLoginData& account) {
    // From here until the reply, closeWindow refuses to close the dialog.
    m_downloadSerial =
        hxNetwork::getInstance()->connect(NET_CMD_DOWNLOAD_SAVE, describe(account), kGameServer, this, true);
}

void hxWindowAccount::connectResult(int serial, bool success, const std::string& /*body*/, const std::string& /*tag*/,
                                    const json::Value& /*result*/) {
    const bool isDownload = serial == m_downloadSerial;
    // The serial is cleared on failure as well, or the dialog could never be closed after a failed
    // download. The comparison is kept in a local because the member no longer matches afterwards.
    if (isDownload) m_downloadSerial = kNotSent;
    if (!success) return;
    if (serial == m_uploadSerial) {
        showNotice(getParent(), getText("msg_000031"));
    } else if (isDownload) {
        // The id is kept so that both answering the notice and closing the dialog lead to the
        // restart.
        m_restartNoticeId = hxPopupWindowManager::getInstance()->addPopupWindow(getParent(), getText("msg_000032"),
                                                                                PopupButton::Ok, PopupButton::None,
                                                                                this, nullptr, kDialogZ, true, false);
    }
}
