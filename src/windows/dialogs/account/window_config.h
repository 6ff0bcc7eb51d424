// The settings. Each switch is a pair of buttons in one place, of which the one that tells the present state is shown.
// A change takes effect and is written at once.
#pragma once

#include <array>

#include "windows/dialogs/window_common.h"

class hxWindowConfig : public hxWindowCommon {
public:
    // The kinds of button, which are also their menu ids. Not all of them have a place in the dialog.
    enum Button {
        kAbout,
        kMusicOn,
        kMusicOff,
        kSoundOn,
        kSoundOff,
        kKorean,
        kEnglish,
        kPrivacy,
        kBloodOn,
        kBloodOff,
        kGameService,
        kSaveData,
        kLoadData,
        kMyInfo,
        kAccount,
        kHelp,
        kNotice,
        kLeaderboards,
        kAchievements,
        kCloudBackup,
        kPushOn,
        kPushOff,
        kIdleTimerOn,
        kIdleTimerOff,
        kButtonCount,
    };

    static hxWindowConfig* make(Node* parent, int zOrder) { return open<hxWindowConfig>(parent, zOrder); }
    static hxGxSprite* makeConfigButton(Button kind);

    void initWindow();
    void update(float dt) override;
    void menuCallback(int id);

private:
    static constexpr float kRefreshSeconds = 1;

    void initConfig();
    void updateConfig();
    void updateConnectionInfo();
    void updateNewSprite();
    void apply(Button button);
    void showAbout();
    void changeLanguage();

    static void openNotice();
    static void updateUsePushToServer();
    static void updateLangToServer();

    std::array<platform::MenuItem*, kButtonCount> m_buttons{};
    // These go with kGameService and kNotice, and are null in a layout without those buttons.
    platform::Label* m_connectionLabel = nullptr;
    Node* m_noticeBadge = nullptr;
    float m_secondsToRefresh = kRefreshSeconds;
};
