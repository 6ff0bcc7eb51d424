/*
 * Gives developers a column of commands to the right of the window's middle and a column of debug
 * switches to the left. Both report to menuCallback, which tells them apart by id: those from
 * kFirstFlag up are switches, the lower ones commands. Commands mostly change the player's record,
 * save it and announce it in a box. Switches flip bits kept by hxSave, and their buttons are then
 * redrawn from what it holds.
 */
#include "flow/dev/test_page_config.h"

#include <array>

#include "engine/engine_root.h"
#include "engine/logger.h"
#include "engine/screen.h"
#include "flow/game.h"
#include "flow/restart.h"
#include "online/login_manager.h"
#include "progress/save.h"

using namespace platform;

namespace {

constexpr Color4B kBackground{111, 183, 255, 255};
constexpr Color3B kSwitchedOff{127, 127, 127};
constexpr int kMenuZ = 1000;
constexpr int kYes = 0;

constexpr PlainButtonStyle kCommandButton{"button.png", 30, {120, 40}};
constexpr PlainButtonStyle kFlagButton{"button_240_45.png", 24, {120, 22}};
constexpr float kCommandColumnX = 40;  // From the middle of the window.
constexpr float kCommandRowHeight = 76;
constexpr float kFlagWidth = 240;
constexpr float kFlagRowHeight = 46;

// By button id.
constexpr std::array kCommandCaptions{"게임데이타받기", "게임데이타초기화", "정복점수100", "영혼75억",
                                      "지능1,000",      "인구10억",         "인구1000억!", "세이브지우긔",
                                      "페북로그아웃",   "게임센터로그아웃", "재시작"};

// The bit is a mask, not a position, and the masks share one integer, so each row needs one of its
// own.
struct Flag {
    int bit;
    const char* label;
};
// A row's place decides its button id and its height on the page, while the stored value depends
// on the mask alone. Rows can therefore be reordered without changing what a saved setting means.
constexpr std::array<Flag, 8> kFlags{{{0x1, "기본정보"},
                                      {0x4, "display stats"},
                                      {0x40000, "광고패스"},
                                      {0x200000, "광고무제한"},
                                      {0x20000, "던전횟수많이"},
                                      {0x10000, "던전매일오픈"},
                                      {0x8000, "빠른클리어"},
                                      {0x80000, "TOAST"}}};

// Saving comes first, so the box appears only after saveGame has returned.
void saveAndAnnounce(const char* text) {
    hxSave::getInstance()->saveGame();
    hxEngineRoot::getInstance()->addMessageBox("INFO", text);
}

void grant(Asset asset, long long amount, const char* announcement) {
    hxSave::getInstance()->addAsset(asset, amount);
    saveAndAnnounce(announcement);
}

// The count is raised in the record itself, not through addAsset, and adds to what is already
// there.
void kill(long long people, const char* announcement) {
    playerRecord().killedPopulation += people;
    saveAndAnnounce(announcement);
}

}  // namespace

// Row 0 starts at half the window's height and later rows go down from it. At scale 1 in a 960 by
// 640 window, row 0 is at (240, 320) and row 2 at (240, 228), so a button 240 wide ends at the
// middle.
Vec2 getDebugDrawPos(int row) {
    return hxEngineRoot::getInstance()->getWindowSize() / 2 -
           Vec2{kFlagWidth * g_defaultScale.x, kFlagRowHeight * g_defaultScale.y * static_cast<float>(row)};
}

bool hxTestPageConfig::init() {
    // The base layer has to be set up first, since initMenu reads its content size.
    if (!ColorLayer::init(kBackground)) return false;
    initConfigDebugFlag();
    initMenu();
    return true;
}

void hxTestPageConfig::initMenu() {
    auto* menu = create<Menu>();
    addChild(menu, kMenuZ);
    const Size window = getContentSize();
    for (int id = 0; id < std::ssize(kCommandCaptions); ++id) {
        // Commands run down from the top edge. At scale 1 in a 960 by 640 window, id 2 has the
        // offset (40, -152) and lands at (520, 488).
        const Vec2 offset{kCommandColumnX, -kCommandRowHeight * static_cast<float>(id)};
        addPlainButton(menu, id, kCommandButton, kCommandCaptions[id],
                       Vec2{window.width / 2, window.height} + offset * g_defaultScale.x,
                       [this](MenuItem* sender) { menuCallback(sender); });
    }
}

void hxTestPageConfig::initConfigDebugFlag() {
    auto* menu = create<Menu>();
    addChild(menu, kMenuZ);
    for (int row = 0; row < std::ssize(kFlags); ++row) {
        // The buttons are stored in the order of kFlags, because updateConfigDebugFlag matches the
        // two by index. Captions start empty and are filled in once the whole column exists.
        m_flagButtons.push_back(addPlainButton(menu, kFirstFlag + row, kFlagButton, "", getDebugDrawPos(row),
                                               [this](MenuItem* sender) { menuCallback(sender); }));
    }
    updateConfigDebugFlag();
}

void hxTestPageConfig::updateConfigDebugFlag() {
    for (std::size_t row = 0; row < kFlags.size(); ++row) {
        const bool isOn = hxSave::getInstance()->isShowDebug(kFlags[row].bit);
        m_flagButtons[row].caption->setText(std::string(kFlags[row].label) + (isOn ? ":On" : ":Off"));
        m_flagButtons[row].face->setColor(isOn ? kWhite : kSwitchedOff);
    }
}

void hxTestPageConfig::menuCallback(MenuItem* sender) {
    const int id = sender->getLocalZOrder();
    hxLogger::log(LogLevel::Debug, "hxTestPageConfig::menuCallback click=%d", id);
    // Only commands can be refused, and only when a press arrives while another command is still
    // inside runCommand. Switches work at any time.
    const bool isRefused = id < kFirstFlag && m_isBusy;
    hxGame::getInstance()->playSound(isRefused ? "sound/snd_menu_disable" : "sound/snd_ding");

    if (id >= kFirstFlag) {
        toggleFlag(id - kFirstFlag);
    } else if (!isRefused) {
        m_isBusy = true;
        runCommand(id);
        m_isBusy = false;
    }
}

void hxTestPageConfig::toggleFlag(int row) {
    hxSave& save = *hxSave::getInstance();
    // Exclusive or flips the one bit and keeps the others: with 0x5 stored, row 0 gives 0x4, and a
    // second press gives 0x5 again.
    save.setShowDebugFlag(save.getShowDebugFlag() ^ kFlags[row].bit);
    save.saveDebugConfig();
    save.updateInfoByDebugConfig();
    updateConfigDebugFlag();
}

// The same ids pick the captions in kCommandCaptions, so a new command needs its caption at the
// matching place. An id without a case does nothing.
void hxTestPageConfig::runCommand(int command) {
    switch (command) {
        case kAddConquestPoints: grant(Asset::ConquestPoint, 100, "정복점수 충전 완료!"); break;
        case kAddSouls: grant(Asset::Soul, 7'500'000'000, "영혼 충전 완료!"); break;
        case kAddIntelligence: grant(Asset::Intelligence, 1'000, "지능 충전 완료!"); break;
        case kKillBillion: kill(1'000'000'000, "학살 완료!"); break;
        case kKillEveryone: kill(100'000'000'000, "정복 완료!"); break;
        case kDeleteSave:
            // Nothing is deleted yet. The box's handle is kept so that clickPopupWindow can
            // recognise the answer.
            m_deleteQuestion =
                hxEngineRoot::getInstance()->showQuestionMessageBox("WARN", "정말 지움?", "예", "아니오", this);
            break;
        case kSocialLogout:
            facebook_logout();
            hxLoginManager::getInstance()->logout(kLoginFacebook);
            break;
        case kGameServiceLogout: gcSignOut(); break;
        case kRestart: restartGame(); break;
        default: break;
    }
}

void hxTestPageConfig::clickPopupWindow(void* boxId, int buttonIndex) {
    // Answers from other boxes are ignored, and so is any button but the first.
    if (boxId != m_deleteQuestion || buttonIndex != kYes) return;
    hxSave::deleteAllFiles();
    // The game ends as soon as the files are gone, rather than playing on without them.
    exitGame();
}
