/*
 * Builds the settings dialog from a layout table and carries out its buttons. Each switch is a
 * pair of buttons in one place, one for each state, and updateConfig shows the one that matches
 * the save. A press goes through menuCallback, which applies the change, stores the settings and
 * refreshes the pairs. A timed update keeps the connection text and the notice badge current,
 * while push and language changes are also reported to the game server.
 */
#include "windows/dialogs/account/window_config.h"

#include "data/string_manager.h"
#include "engine/engine_root.h"
#include "engine/text_format.h"
#include "flow/bgm.h"
#include "flow/game.h"
#include "hud/popups.h"
#include "online/network.h"
#include "online/server_addresses.h"
#include "online/server_state.h"
#include "progress/object_ids.h"
#include "progress/save.h"
#include "windows/dialogs/account/wide_button.h"
#include "windows/dialogs/account/window_account.h"
#include "windows/dialogs/account/window_user_info.h"

using namespace platform;
using enum hxWindowConfig::Button;

namespace {

constexpr int kLanguageEnglish = 0;
constexpr int kLanguageKorean = 1;

constexpr float kLeftX = 51;
constexpr float kMiddleX = 199;
constexpr float kRightX = 346;
constexpr float kFirstRowY = -39;
constexpr float kRowHeight = 69;
constexpr Vec2 kIconCentre{32, 32};
constexpr Vec2 kAboutOffset{0, 41};
constexpr int kAboutFontSize = 24;

struct Place {
    hxWindowConfig::Button kind;
    float x;
    float row;
};
// The two buttons of a switch share a place, since only one is visible at a time. updateConfig
// uses both, so neither may be left out here.
constexpr Place kLayout[] = {{kSoundOn, kLeftX, 0},       {kSoundOff, kLeftX, 0},     {kMusicOn, kRightX, 0},
                             {kMusicOff, kRightX, 0},     {kBloodOn, kLeftX, 1},      {kBloodOff, kLeftX, 1},
                             {kKorean, kRightX, 1},       {kEnglish, kRightX, 1},     {kPushOn, kLeftX, 2},
                             {kPushOff, kLeftX, 2},       {kIdleTimerOn, kRightX, 2}, {kIdleTimerOff, kRightX, 2},
                             {kMyInfo, kLeftX, 3},        {kCloudBackup, kRightX, 3}, {kLeaderboards, kLeftX, 4},
                             {kAchievements, kRightX, 4}, {kAbout, kMiddleX, 5}};

// An empty icon name means no icon, and isGrey then has no effect.
struct Look {
    std::string caption;
    std::string icon{};
    float iconScale = 1;
    bool isGrey = false;
};

// The off state greys the icon; a switch without one, such as push, shows its state by the caption
// alone.
Look switchLook(const char* key, bool isOn, const char* icon = "", float iconScale = 1) {
    return {getText(key) + " " + getText(isOn ? "config_on" : "config_off"), icon, iconScale, !isOn};
}

Look getLook(hxWindowConfig::Button kind) {
    switch (kind) {
        case kAbout: return {getText("config_about"), "ui/icon_about", 0.7f};
        case kMusicOn:
        case kMusicOff: return switchLook("config_bgm", kind == kMusicOn, "ui/icon_bgm");
        case kSoundOn:
        case kSoundOff: return switchLook("config_sound", kind == kSoundOn, "ui/icon_sound");
        case kKorean:
        case kEnglish: return {getText("config_lang") + ":" + getText(kind == kKorean ? "config_ko" : "config_en")};
        case kPrivacy: return {getText("config_pp")};
        case kBloodOn:
        case kBloodOff: return switchLook("config_blood", kind == kBloodOn, "ui/icon_blood", 0.8f);
        case kSaveData: return {getText("config_save_game_data")};
        case kLoadData: return {getText("config_load_game_data")};
        case kMyInfo: return {getText("config_my_info"), getIconIdByUserGrade(playerRecord().userGrade)};
        case kAccount: return {getText("config_account")};
        case kHelp: return {getText("config_help"), "ui/icon_help", 0.7f};
        case kNotice: return {getText("config_notice")};
        case kLeaderboards: return {getText("config_leaderboard"), "ui/google_leaderboards", 0.75f};
        case kAchievements: return {getText("config_achievement"), "ui/google_achievements", 0.75f};
        case kCloudBackup: return {getText("config_cloud_backup")};
        case kPushOn:
        case kPushOff: return switchLook("config_push", kind == kPushOn);
        case kIdleTimerOn:
        case kIdleTimerOff: return switchLook("config_idle", kind == kIdleTimerOn);
        default: return {};
    }
}

// No listener is passed, so the dialog does not learn whether the report arrived, and the local
// setting stands either way.
void reportUserInfo(const char* key, const json::Value& value) {
    hxNetwork::getInstance()->connect(NET_CMD_UPDATE_USER_INFO, {{key, value}, {"gm_off", getGMTOFF()}}, kGameServer,
                                      nullptr, true);
}

}  // namespace

hxGxSprite* hxWindowConfig::makeConfigButton(Button kind) {
    const Look look = getLook(kind);
    hxGxSprite* face = makeWideButton(look.caption, !look.icon.empty());
    if (!look.icon.empty()) {
        // The icon's z of 1 keeps it below the caption, which makeWideButton puts at 2.
        hxGxSprite* icon = ui::addSprite(face, look.icon,
                                         {.at = kIconCentre, .anchor = kAnchorCentre, .scale = look.iconScale, .z = 1});
        if (look.isGrey) ui::setGrey(icon);
    }
    return face;
}

void hxWindowConfig::initWindow() {
    initFrame();
    addOkButton();
    addCancelButton();
    initConfig();
    // This must follow initConfig, which fills m_buttons; until then both buttons of each pair are
    // in place with neither hidden.
    updateConfig();
    scheduleUpdate();
}

void hxWindowConfig::update(float dt) {
    m_secondsToRefresh -= dt;
    if (m_secondsToRefresh > 0) return;
    // The countdown starts afresh instead of carrying the remainder over, so one long frame causes
    // one refresh, not several.
    m_secondsToRefresh = kRefreshSeconds;
    updateConnectionInfo();
    updateNewSprite();
}

void hxWindowConfig::updateConnectionInfo() {
    if (!m_connectionLabel) return;
    m_connectionLabel->setText(
        getText(hxGame::getInstance()->isGameCenterSignedIn() ? "msg_connected" : "msg_not_connected"));
}

void hxWindowConfig::updateNewSprite() {
    if (!m_noticeBadge) return;
    const hxDateData lastRead = hxSave::getInstance()->getGameProgressData().lastSeeNoticeTime.getRealDateData();
    // The badge goes once the last reading is no older than the latest notice. Clearing the
    // pointer in the same step makes later refreshes stop at the check above instead of touching a
    // removed sprite.
    if (lastRead.getSecondsGap(LAST_NOTICE_DATE) >= 0) std::exchange(m_noticeBadge, nullptr)->removeFromParent();
}

void hxWindowConfig::initConfig() {
    for (const auto& [kind, x, row] : kLayout) {
        // Rows run downwards: row 0 lies at -39 and row 5, the about button, at -39 - 5 * 69 =
        // -384.
        m_buttons[kind] = addFrameButton(makeConfigButton(kind), kind, {x, kFirstRowY - row * kRowHeight},
                                         onClick("hxWindowConfig", &hxWindowConfig::menuCallback));
    }
}

// Changes visibility only. The faces keep the captions and icons that initConfig gave them.
void hxWindowConfig::updateConfig() {
    const auto showOneOf = [this](bool isFirst, Button first, Button second) {
        m_buttons[first]->setVisible(isFirst);
        m_buttons[second]->setVisible(!isFirst);
    };
    const hxSave& save = *hxSave::getInstance();
    showOneOf(save.isUseSound(), kSoundOn, kSoundOff);
    showOneOf(save.isUseBgm(), kMusicOn, kMusicOff);
    // The save records whether blood is hidden, so the value is negated to mean "on".
    showOneOf(!save.isHideBloodEffect(), kBloodOn, kBloodOff);
    // Any language other than Korean shows the English button.
    showOneOf(save.getLanguage() == kLanguageKorean, kKorean, kEnglish);
    showOneOf(save.isUsePush(), kPushOn, kPushOff);
    showOneOf(save.isEnabledIdleTimer(), kIdleTimerOn, kIdleTimerOff);
    updateConnectionInfo();
}

void hxWindowConfig::menuCallback(int id) {
    // The about button closes the dialog inside `apply`, which may destroy it; only static work follows then.
    const bool closes = id == kAbout;
    apply(static_cast<Button>(id));
    // The sound follows the change, so a press on the sound switch is played with the new setting
    // already in the save.
    ui::playSound(ui::kSoundDing);
    // The settings are stored here for every button, so the cases in apply only need to call the
    // setters.
    hxSave::getInstance()->saveConfig();
    if (!closes) updateConfig();
}

// A switch's button tells its present state, so pressing "on" turns it off.
void hxWindowConfig::apply(Button button) {
    hxSave& save = *hxSave::getInstance();
    switch (button) {
        case kAbout:
            // The popup must be made before closing, while getParent can still be asked. It
            // belongs to the parent and has no listener, so it does not depend on this dialog
            // afterwards.
            showAbout();
            closeWindow();
            break;
        case kMusicOn:
            save.setUseBgm(false);
            hxBGM::getInstance()->pause();
            break;
        case kMusicOff:
            save.setUseBgm(true);
            hxBGM::getInstance()->resume();
            break;
        case kSoundOn:
        case kSoundOff: save.setUseSound(button == kSoundOff); break;
        case kKorean:
        case kEnglish: changeLanguage(); break;
        case kPrivacy: hxEngineRoot::getInstance()->openUrl(PRIVACY_URL()); break;
        case kBloodOn:
        // Flips the saved value whichever button of the pair was pressed.
        case kBloodOff: save.setHideBloodEffect(!save.isHideBloodEffect()); break;
        case kGameService:
            // The sign-in result goes to the hub, not to this dialog, which picks up the state at
            // its next refresh.
            hxGame::getInstance()->isGameCenterSignedIn() ? gcSignOut() : gcSignIn(hxGame::getInstance());
            break;
        case kMyInfo: hxWindowUserInfo::make(getParent(), kDialogZ); break;
        case kAccount:
        case kCloudBackup: hxWindowAccount::make(getParent(), kDialogZ); break;
        case kNotice: openNotice(); break;
        case kLeaderboards: gcShowLeaderboard(""); break;
        case kAchievements: gcShowAchievement(); break;
        case kPushOn:
        case kPushOff:
            save.setUsePush(button == kPushOff);
            // Reads the value just set: switching on renews the pushes, switching off cancels
            // them. The server is told after that.
            save.isUsePush() ? hxGame::getInstance()->updateAllPush() : hxGame::getInstance()->cancelAllPush();
            updateUsePushToServer();
            break;
        case kIdleTimerOn:
        case kIdleTimerOff:
            save.setEnableIdleTimer(button == kIdleTimerOff);
            // The engine call takes the opposite sense, so an enabled idle timer passes false.
            hxEngineRoot::getInstance()->setIdleTimerDisabled(!save.isEnabledIdleTimer());
            break;
        default: break;
    }
}

void hxWindowConfig::showAbout() {
    std::string versionText;
    std::string version;
    std::string uuid;
    hxEngineRoot::getInstance()->getVersionString(versionText);
    hxEngineRoot::getInstance()->getVersion(version);
    hxEngineRoot::getInstance()->getUUID(uuid);
    const std::string text = formatText(getText("msg_about"), versionText, version, uuid, playerRecord().userId);
    hxPopupWindowManager::getInstance()->addPopupWindow(getParent(), text, {1, 1, 1, 1}, PopupButton::Ok,
                                                        PopupButton::None, kAboutFontSize, HAlign::Center, VAlign::Top,
                                                        kAboutOffset, nullptr, nullptr, kAboveDialogZ, true, false);
}

void hxWindowConfig::changeLanguage() {
    // The notice text is fetched before the switch, so it appears in the language the player is
    // leaving.
    showNotice(getParent(), getText("config_change_lang"));
    hxSave& save = *hxSave::getInstance();
    // English becomes Korean, and any other value becomes English. The setter comes before init
    // and the report, so both run with the new language in the save.
    save.setLanguage(save.getLanguage() == kLanguageEnglish ? kLanguageKorean : kLanguageEnglish);
    hxStringManager::getInstance()->init();
    updateLangToServer();
}

void hxWindowConfig::openNotice() {
    hxSave& save = *hxSave::getInstance();
    // This is the time updateNewSprite compares with the latest notice. It belongs to the game
    // progress, so it needs saveGame here; the saveConfig in menuCallback is for the settings.
    save.getGameProgressDataRef().lastSeeNoticeTime = getNMTimeStamp();
    save.saveGame();
    hxEngineRoot::getInstance()->openUrl(NOTICE_URL() + "?lang=" + std::to_string(save.getLanguage()));
}

void hxWindowConfig::updateUsePushToServer() {
    // Must run after the setter, because it reports the value now in the save, not the button
    // pressed.
    reportUserInfo("use_push", hxSave::getInstance()->isUsePush());
}

void hxWindowConfig::updateLangToServer() {
    reportUserInfo("lang", hxSave::getInstance()->getLanguage());
}
