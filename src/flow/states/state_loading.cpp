/*
 * Runs the start of the app frame by frame: the first update prepares the engine and shows a logo,
 * and later ones load one resource list each, so that the picture can move between files. Once the
 * title is up, a chain of server requests runs alongside: server info, then the save is read, then
 * a user id for a new player, then access. When the lists are loaded, the sheets match and access
 * is granted, isReadyToPlay lets the title speed up, and endLoading opens the game or the reward
 * window.
 */
#include "flow/states/state_loading.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "data/game_object_manager.h"
#include "data/item_data.h"
#include "data/string_manager.h"
#include "engine/engine_root.h"
#include "engine/file.h"
#include "engine/logger.h"
#include "engine/resources/resource_manager.h"
#include "engine/screen.h"
#include "engine/sprites/gx_sprite.h"
#include "engine/sprites/sprite_manager.h"
#include "flow/achievement_manager.h"
#include "flow/dev/action_for_robo_test.h"
#include "flow/game.h"
#include "flow/pause_state.h"
#include "flow/restart.h"
#include "flow/sheet_digests.h"
#include "flow/states/title_screen.h"
#include "hud/z_order.h"
#include "online/analytics.h"
#include "online/network.h"
#include "online/qv_log.h"
#include "online/rewarded_video.h"
#include "platform/base/clock.h"
#include "platform/base/files.h"
#include "platform/codec/crypto.h"
#include "platform/scene/director.h"
#include "progress/object_ids.h"
#include "progress/save.h"
#include "progress/shop/purchase.h"
#include "windows/dialogs/game/window_reward_pass_time.h"

using namespace platform;

namespace {

// Counted from the end of prepare. The logo stays at least this long, unless the lists are
// finished sooner.
constexpr long long kTitleDelayMs = 1000;
constexpr long long kMinimumLoadingMs = 3000;
// After this time the game no longer waits for the videos; access is still required.
constexpr long long kVideoWaitMs = 15'000;
constexpr long long kMillisecondsPerMinute = 60'000;

constexpr float kLogoStripWidth = 64;
constexpr float kLogoLift = 20;

// What the title needs comes first, ending with "main_res".
constexpr std::array<std::string_view, 39> kResourceLists{
    "sound_res",        "ui_res",         "ui_animation",        "human_res",          "human_animation",
    "human_list",       "zombie_res",     "zombie_animation",    "zombie_list",        "main_res",
    "inapp_res",        "ammo_res",       "ammo_animation",      "background_res",     "effect_res",
    "effect_animation", "hbuilding_res",  "hbuilding_animation", "hbuilding_list",     "hhuman_res",
    "hhuman_animation", "hhuman_list",    "hzombie_res",         "hzombie_animation",  "hzombie_list",
    "item_res",         "login_icon_res", "object_res",          "object_animation",   "object_list",
    "play_icon_res",    "playui_res",     "resource_res",        "resource_animation", "resource_list",
    "ui_old_res",       "zbuilding_res",  "zbuilding_animation", "zbuilding_list"};

void preload(const std::string& spriteId) {
    hxGame::getInstance()->loadSpriteToMemory(spriteId);
}

void preloadPlayIcon(const std::string& objectId) {
    preload(hxGameObjectManager::getInstance()->getGameObjectData(objectId).playIcon);
}

// Loads the pictures that would otherwise stall the first window that shows them.
void preloadSpritesOf(std::string_view list) {
    // The names must match entries of kResourceLists; for a list that is not named here nothing is
    // preloaded.
    if (list == "effect_animation") {
        preload("effect_36");
    } else if (list == "ui_animation") {
        for (const char* id :
             {"ui/ui_79", "ui/ui_231", "ui/ui_232", "ui/ui_233", "ui/ui_234", "ui/ui_122", "ui/ui_333"}) {
            preload(id);
        }
    } else if (list == "playui_res") {
        for (const MainUpgrade upgrade : kMainUpgrades) {
            preloadPlayIcon(getMainUpgradeId(upgrade));
        }
        for (int quest = 0; quest < kQuestCount; ++quest) {
            preloadPlayIcon(getQuestId(quest));
        }
        for (int kind = 0; kind < kUserZombieCount; ++kind) {
            preloadPlayIcon(getUserZombieIdByIndex(kind));
        }
    }
}

// A file that cannot be read counts as changed. The comparison is exact, so the table must write
// its hex digits as sha256Hex does.
bool isUnchanged(const SheetDigest& sheet) {
    const std::optional<std::string> text = hxFile::getResourceFileData("game_data/" + std::string(sheet.fileName));
    return text && sha256Hex(*text) == sheet.sha256;
}

std::string getCountryCode() {
    std::string code;
    hxEngineRoot::getInstance()->getCountryCode(code);
    return code;
}

void logAccess(const std::string& event, const std::string& detail, int value1, int value2 = 0) {
    hxQVLog::getInstance()->qvServerLog("ACCESS", event, detail, value1, value2);
    hxQVLog::getInstance()->sendServeLog();
}

// Returns the serial of the request, by which connectResult tells the answers apart.
int send(hxNetCommand command, const json::Object& params, hxNetworkListener* listener) {
    return hxNetwork::getInstance()->connect(command, params, kGameServer, listener, false);
}

}  // namespace

bool hxStateLoading::init() {
    scheduleUpdate();
    return true;
}

void hxStateLoading::update(float /*dt*/) {
    if (!std::exchange(m_isPrepared, true)) {
        prepare();
    } else if (m_hasEnded) {
        m_title->animate();
    } else {
        hxPurchase::getInstance()->checkAndStartGetPrice();
        if (m_title) {
            updateBehindTitle();
        } else {
            updateBehindLogo();
        }
    }
}

void hxStateLoading::prepare() {
    hxLogger::log(LogLevel::Debug, "sdk version = %d", hxEngineRoot::getInstance()->getAndroidSdkVersion());
    // restartGame can lead here from a running game, whose speed must not carry over.
    Director::get().scheduler().setTimeScale(1);
    initAppSizeInfo();
    hxFile::setResourceRootPath("res");
    Files::clearSearchPaths();
    Files::addSearchPath("res/");

    hxGame::getInstance()->init();
    hxGame::getInstance()->initShader();
    // Both lists are loaded ahead of the others, because initLogoLayer makes its sprites right
    // away.
    hxResourceManager::getInstance()->loadResourceFile("loading_res.xml", false);
    hxResourceManager::getInstance()->loadResourceFile("loading_animation.xml", false);
    initLogoLayer();
    // Taken last, so the time spent preparing does not count towards the delays.
    m_startMs = Clock::steadyMs();
}

void hxStateLoading::initLogoLayer() {
    hxLogger::log(LogLevel::Info, "hxStateLoading::initLogoLayer()");
    if (POPUP_FOR_ROTO_TEST) addRoboTest(this, "loading");
    // A logo layer that is still there is replaced, so that two never lie on top of each other.
    if (m_logoLayer) {
        hxLogger::log(LogLevel::Info, "hxStateLoading::initLogoLayer() exist m_logoLayer");
        m_logoLayer->removeFromParent();
    }
    m_logoLayer = create<Layer>();

    const Size window = getContentSize();
    // A window too small for one strip still gets one, rather than a division by zero.
    const int stripWidth = std::max(1, static_cast<int>(g_defaultScale.x * kLogoStripWidth));
    // The added 1 covers the remainder: a window of 1000 with strips of 96 gives 10.4 + 1, so 11
    // strips cover 1056. An exact multiple gets one strip more than it needs.
    const int strips = static_cast<int>(static_cast<double>(window.width / static_cast<float>(stripWidth)) + 1.0);
    hxLogger::log(LogLevel::Info, "winSize.x = %f, winSize.y = %f, bgWidth = %d, size=%d", window.width, window.height,
                  stripWidth, strips);
    for (int i = 0; i < strips; ++i) {
        hxGxSprite* strip = hxSpriteManager::getInstance()->makeGxsprite("loading/logo_color");
        if (!strip) {
            hxLogger::log(LogLevel::Info, "hxStateLoading::initLogoLayer() bgSprite is NULL");
            continue;
        }
        strip->setAnchorPoint(kAnchorTopLeft);
        strip->setScale(g_fillScale.y);
        strip->setPosition(static_cast<float>(i * stripWidth), window.height);
        m_logoLayer->addChild(strip);
    }

    if (auto* logo = create<Sprite>("loading/logo.png")) {
        logo->setAnchorPoint(kAnchorCentre);
        logo->setScale(g_defaultScale.x);
        logo->setPosition(window.centre() + Vec2{0, g_defaultScale.y * kLogoLift});
        m_logoLayer->addChild(logo, 1);
    } else {
        hxLogger::log(LogLevel::Info, "hxStateLoading::initLogoLayer() sprLogo is NULL");
    }
    addChild(m_logoLayer);
}

void hxStateLoading::updateBehindLogo() {
    if (isAllLoaded()) {
        showTitle();
        return;
    }
    loadNextList();
    // Before the delay is over, further lists load behind the logo, one per frame. "main_res" is
    // the tenth, so the title comes with the tenth list at the earliest.
    if (m_isMainLoaded && getLoadingMs() >= kTitleDelayMs) showTitle();
}

void hxStateLoading::showTitle() {
    // The member is cleared along with the removal, so no pointer to the removed layer is left
    // behind.
    if (Layer* logo = std::exchange(m_logoLayer, nullptr)) logo->removeFromParent();
    m_title = create<hxTitleScreen>();
    addChild(m_title);
}

void hxStateLoading::updateBehindTitle() {
    // Sent on the first frame behind the title; the stored serial keeps later frames from sending
    // it again.
    if (m_serverInfoSerial == kNotSent) initRequestServerInfo();
    if (!isAllLoaded()) {
        loadNextList();
        animateTitle();
        return;
    }
    animateTitle();
    // Leaves the Unchecked state whatever the result, so the files are hashed once and the error
    // box appears once.
    if (m_digests == Digests::Unchecked) checkDigests();
    // Decided once: after the speed-up, the conditions are not asked again.
    if (!m_isSpedUp && isReadyToPlay()) {
        m_isSpedUp = true;
        m_title->speedUp();
    }
}

void hxStateLoading::animateTitle() {
    m_title->animate();
    // The runners must have wrapped at least once, before or after the speed-up. If they did so
    // earlier, loading ends on the next frame; otherwise it ends on the frame after their first
    // wrap.
    if (m_isSpedUp && m_hasWrapped) {
        endLoading();
    } else if (m_title->wrapRunners()) {
        m_hasWrapped = true;
    }
}

// With matching sheets and access granted, the answer is no at 2.9 seconds. At 5 seconds it is yes
// if both video sources are ready, and without them it is yes from 15 seconds on.
bool hxStateLoading::isReadyToPlay() const {
    if (m_digests != Digests::Match || getLoadingMs() < kMinimumLoadingMs) return false;
    const bool areVideosReady = hxAdmob_isCanShowAd() && hxUnityAds_isCanShowUnityAd();
    return (areVideosReady || getLoadingMs() >= kVideoWaitMs) && m_isAccessGranted;
}

void hxStateLoading::endLoading() {
    hxLogger::log(LogLevel::Info, "hxStateLoading::endLoading() ss");
    // The save has been read by now: access is requested only after onServerInfo has loaded it,
    // and without access this point is not reached.
    const hxGameProgressData& progress = playerRecord();
    logAccess("start", getCountryCode(), progress.conquerCount,
              static_cast<int>(progress.gamePlayStatistics.playtime / kMillisecondsPerMinute));
    // The icons depend on what the player owns, so they can be loaded only after the save.
    for (const auto& [uniqueIndex, item] : progress.itemInventoryData) {
        preload(item.getItemData().iconId);
    }

    const int awaySeconds = progress.lastSaveTime.getPassSeconds();
    hxGame::showDebugToast("passSec:%d", awaySeconds);
    // With the limit at 30, an absence of 29 seconds starts the game at once and one of 30 opens
    // the reward window.
    if (awaySeconds >= MIN_PASS_CHECK_SECONDS) {
        m_hasEnded = true;
        hxWindowRewardPassTime::make(this, kDialogZ);  // It starts the game when it is closed.
        return;
    }
    hxGame::getInstance()->startGame();
    hxLogger::log(LogLevel::Info, "hxStateLoading::endLoading() ee");
}

bool hxStateLoading::isAllLoaded() const {
    return m_nextList == kResourceLists.size();
}

void hxStateLoading::loadNextList() {
    // Must not be called once isAllLoaded is true, as the index would run past the array; both
    // callers test that first.
    const std::string_view list = kResourceLists[m_nextList++];
    if (list == "main_res") m_isMainLoaded = true;
    hxResourceManager::getInstance()->loadResourceFile(std::string(list) + ".xml", list == "sound_res");
    preloadSpritesOf(list);
    // True only in the call that loads the last list, so the event is sent once per loading.
    if (isAllLoaded()) analyticsTrackEvent("connection", kStorePlatformName, getCountryCode(), 0);
}

void hxStateLoading::checkDigests() {
    // Stops at the first sheet that differs. After a mismatch isReadyToPlay stays false, so the
    // title goes on running behind the box until the player closes it.
    m_digests = std::ranges::all_of(kSheetDigests, isUnchanged) ? Digests::Match : Digests::Mismatch;
    if (m_digests == Digests::Match) return;
    m_digestErrorBox = hxEngineRoot::getInstance()->addMessageBox(getText("msg_title_error"), getText("msg_000003"),
                                                                  getText("msg_ok"), this);
}

void hxStateLoading::clickPopupWindow(void* boxId, int /*buttonIndex*/) {
    // The button does not matter: an answer to the error box ends the game, and answers to other
    // boxes are ignored.
    if (m_digests == Digests::Mismatch && boxId == m_digestErrorBox) exitGame();
}

// Not by the calendar: setting that back would hold the title for as long.
long long hxStateLoading::getLoadingMs() const {
    return Clock::steadyMs() - m_startMs;
}

void hxStateLoading::connectResult(int serial, bool success, const std::string& /*body*/, const std::string& /*tag*/,
                                   const json::Value& /*result*/) {
    // Logged before the test for success, so that a failed request for a user id is recorded too,
    // with 0.
    if (serial == m_userIdSerial) logAccess("first", "receieved_user_id", success ? 1 : 0);
    if (!success) return;

    // Each successful answer starts the next step of the chain, and the last one opens the way for
    // isReadyToPlay. A failed answer starts nothing.
    if (serial == m_serverInfoSerial) {
        onServerInfo();
    } else if (serial == m_userIdSerial) {
        requestAccess();
    } else if (serial == m_accessSerial) {
        m_isAccessGranted = true;
    }
}

void hxStateLoading::initRequestServerInfo() {
    m_serverInfoSerial = send(NET_CMD_SERVER_INFO, {}, this);
}

// The save's stamps mean nothing until the server's time is known, so it is read only now.
void hxStateLoading::onServerInfo() {
    hxSave& save = *hxSave::getInstance();
    save.initSaveData();
    save.loadGame();
    // Comes after loadGame, so that it works on the loaded progress.
    hxAchievementManager::getInstance()->updateAchievementProgress(true);
    // A returning player goes straight to access; a new one needs a user id first and gets to
    // requestAccess through connectResult.
    if (save.isReturningPlayer()) {
        requestAccess();
    } else {
        requestUserId();
    }
}

void hxStateLoading::requestUserId() {
    logAccess("first", "request_user_id", 1);

    std::string uuid;
    std::string model;
    hxEngineRoot::getInstance()->getUUID(uuid);
    hxEngineRoot::getInstance()->getDeviceModel(model);
    // Keeps double quotes out of the JSON parameters: a model such as Tab 10" is sent as Tab 10'.
    std::ranges::replace(model, '"', '\'');
    const hxSave& save = *hxSave::getInstance();
    m_userIdSerial = send(NET_CMD_REQUEST_USER_ID,
                          {{"device_uuid", uuid},
                           {"device_model", model},
                           {"use_push", save.isUsePush()},
                           {"lang", save.getLanguage()},
                           {"gm_off", getGMTOFF()}},
                          this);
}

void hxStateLoading::requestAccess() {
    // Both paths, for new and returning players, meet here, so the social login is set up in one
    // place before access is requested.
    hxGame::getInstance()->initSocialLogin();
    m_accessSerial = send(NET_CMD_ACCESS, {}, this);
}
