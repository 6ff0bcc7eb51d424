/*
 * Drives play by passing work to the managers, which the constructor builds before init() loads
 * their data. Entering play follows one path: a state switch, then beginStage() to note the index
 * and reset the stage statistics, then addStageStarter() to hang the starting layer under
 * g_layerGame. startStage() leaves out the switch, so a state must already be running. A server
 * dungeon goes out as a request and joins the same path in doStartDungeonFromServer(). The map and
 * the progress object are held weakly, while stage sprites and reserved textures are collected in
 * sets and released in batches.
 */
#include "flow/game.h"

#include <algorithm>
#include <optional>

#include "battle/map/game_map.h"
#include "battle/stage/game_progress.h"
#include "data/dungeon_data.h"
#include "data/effect_manager.h"
#include "data/env_data_manager.h"
#include "data/game_object_manager.h"
#include "data/item_data_manager.h"
#include "data/stage_manager.h"
#include "data/string_manager.h"
#include "engine/engine_root.h"
#include "engine/lib.h"
#include "engine/logger.h"
#include "engine/resources/resource_manager.h"
#include "engine/settings.h"
#include "engine/sprites/sprite_manager.h"
#include "engine/text_format.h"
#include "flow/achievement_manager.h"
#include "flow/backbutton_action.h"
#include "flow/bgm.h"
#include "flow/layer_start_stage.h"
#include "flow/restart.h"
#include "flow/states/state_dungeon.h"
#include "flow/states/state_game.h"
#include "flow/states/state_switch.h"
#include "flow/tutorial.h"
#include "hud/layer_game.h"
#include "hud/layer_loading_circle.h"
#include "hud/popup_window_manager.h"
#include "online/analytics.h"
#include "online/login_manager.h"
#include "online/network.h"
#include "online/qv_log.h"
#include "platform/audio/audio.h"
#include "platform/base/numeric.h"
#include "platform/render/shader.h"
#include "platform/render/texture_cache.h"
#include "progress/save.h"
#include "progress/shop/purchase.h"
#include "progress/shop/shop.h"

using namespace platform;

// Created from top to bottom and destroyed from bottom to top, except for the effects: they are made third, in the
// start-up's order, but held first so that they go last, after the save.
struct hxGame::Managers {
    std::optional<hxEffectManager> effectsHeld;
    hxSave save;
    hxStringManager strings;
    // The optional starts out empty and is filled here, once the save and the strings exist. The
    // reference stays valid because nothing resets effectsHeld afterwards.
    hxEffectManager& effects = effectsHeld.emplace();
    hxGameObjectManager gameObjects;
    hxStageManager stages;
    hxItemDataManager items;
    hxShop shop;
    hxPurchase purchase;
    hxPopupWindowManager popups;
    hxBGM bgm;
    hxNetwork network;
    hxLoginManager logins;
    hxAchievementManager achievements;
    hxEnvDataManager environments;
    hxTutorial tutorial;
    hxQVLog eventLog;
};

namespace {

constexpr int kFirstRegion = 1;
constexpr long long kMillisecondsPerSecond = 1000;
// The game service takes an achievement id of at most this many bytes.
constexpr std::size_t kAchievementIdSize = 127;

// Acts only while no login type is recorded, so a player known under another login keeps it. The
// choice is written to the configuration at once.
void fallBackToGuestLogin(hxSave& save) {
    if (save.getCurrentLoginType() != kLoginNone) return;
    save.setCurrentLoginType(kLoginGuest, false);
    save.saveConfig();
}

// The first time wins: a stamp that is already set stays, so entering region 1 again does not move
// the recorded start.
void stampOnce(hxNMTimeStamp& stamp) {
    if (!stamp.isSet()) stamp = getNMTimeStamp();
}

}  // namespace

hxGame::hxGame() : m_managers(std::make_unique<Managers>()) {}

hxGame::~hxGame() {
    // Reset by hand because m_managers is the first data member and would otherwise be destroyed
    // last, after the handler list and the sprite sets.
    m_managers.reset();
    if (m_gameCenter) gcDelete(&m_gameCenter);
    // The circle is held by a global beyond its scene; left there, it would keep the next game's circle from showing
    // and its back key from working, or be let go after the engine, as the process ends.
    hideGlobalLoadingCircle();
}

// The sheets are read before the purchases, the shop and the achievements are set up, and the
// device login comes last.
void hxGame::init() {
    resetGameData();
    m_managers->purchase.init();
    m_managers->shop.init();
    m_managers->achievements.init();

    // getUUID() fills in the id in place, so it has to run before login() is handed the record.
    hxLoginData device{kLoginGuest, {}};
    hxEngineRoot::getInstance()->getUUID(device.id);
    m_managers->logins.login(device);
    fallBackToGuestLogin(m_managers->save);
}

// Leaves the save, the shop, the purchases and the achievements alone; only the managers that are
// listed here are initialised again.
void hxGame::resetGameData() {
    m_managers->strings.init();
    m_managers->effects.init(true);
    m_managers->gameObjects.init();
    m_managers->stages.init();
    m_managers->items.init();
    m_managers->environments.init();
}

// Each shader is built only while its pointer is null, so a repeated call does nothing for one
// that exists, and a call after releaseShader() builds both again.
void hxGame::initShader() {
    if (!m_greyScaleShader) {
        hxLogger::log(LogLevel::Debug, "init m_glProgramStateGryScale");
        m_greyScaleShader = Shader::fromFile("shaders/greyScale.fsh");
    }
    if (!m_normalScaleShader) m_normalScaleShader = Shader::fromFile("shaders/normalScale.fsh");
}

void hxGame::releaseShader() {
    m_greyScaleShader.reset();
    m_normalScaleShader.reset();
}

// ---- Play ----

void hxGame::startGame() {
    // The switch has to come first: addStageStarter() adds to g_layerGame without checking it for
    // null.
    switchState<hxStateGame>();
    // A stored region of 0 is lifted to 1, while 7 starts region 7.
    startStage(std::max(m_managers->save.getGameProgressData().currentRegion, kFirstRegion));
}

// Also called by the result layer to move on to the next region, in which case the state is not
// switched.
void hxGame::startStage(int stageIndex) {
    if (stageIndex == kFirstRegion) {
        hxGameProgressData& progress = m_managers->save.getGameProgressDataRef();
        stampOnce(progress.startConquerTime);
        stampOnce(progress.startGameTime);
    }
    // The index and the statistics are set before the starter exists, so whatever it builds
    // already finds the new stage's values.
    beginStage(stageIndex);
    addStageStarter(m_managers->stages.getStageData(stageIndex));
}

// A maxPlayCount of 0 or less means no limit. For a server dungeon the play is not counted here;
// the count arrives with the reply. Otherwise the play is counted and the dungeon entered at once.
void hxGame::startDungeon(int dungeonType) {
    const hxDungeonData dungeon = getDungeonData(dungeonType);
    hxGameProgressData& progress = m_managers->save.getGameProgressDataRef();
    // A reference into the save record, so the increment below changes what saveGame() writes.
    int& playCount = progress.dungeonProgressData[dungeonType].playCount;

    // The start dialog lets nobody this far, so the record has been tampered with.
    if (dungeon.maxPlayCount > 0 && playCount > dungeon.maxPlayCount) {
        restartGame();
    } else if (dungeon.serverRun) {
        const json::Object params{{"stage_index", dungeon.stageIndex},
                                  {"dungeon_index", dungeonType},
                                  {"nickname", progress.nickname},
                                  {"force", false}};
        // Nothing is entered yet: the state switch waits until doStartDungeonFromServer() is given
        // the server's values.
        m_managers->network.connect(NET_CMD_START_DUNGEON, params, kGameServer, nullptr, true);
    } else {
        ++playCount;
        // Saved before the dungeon is entered, so quitting halfway does not give the play back.
        m_managers->save.saveGame();
        doStartDungeon(dungeonType);
    }
}

void hxGame::doStartDungeonFromServer(const json::Value& params) {
    const int dungeonType = params["dungeon_index"].asInt();
    // The index comes from the server and is checked before it is used as a key into the progress
    // data. The bound is the server's own count, so an index that the server knows but this game
    // does not is still recorded below.
    if (dungeonType < 0 || dungeonType >= kServerDungeonIndexCount) return;

    m_managers->save.getGameProgressDataRef().updateDungeonProgressInfo(
        dungeonType, params["score"].asInt(), params["play_count"].asInt(), params["progress_level"].asInt());
    m_managers->save.saveGame();
    // A dungeon that this game does not have cannot be entered.
    if (dungeonType < kDungeonCount) doStartDungeon(dungeonType);
}

// Neither counts the play nor checks the limit; both callers have settled that beforehand.
void hxGame::doStartDungeon(int dungeonType) {
    switchState<hxStateDungeon>();

    const hxDungeonData dungeon = getDungeonData(dungeonType);
    // The level picks the stage. A win raises it in hxGameResult::recordWin(), so the next run
    // takes the following level.
    const int level = m_managers->save.getGameProgressData().dungeonProgressData[dungeonType].dungeonProgressLevel;
    hxStageData stage = dungeon.getDungeonStageData(level);
    // The arena's set-up is done on this run's own copy, and before the starter receives it.
    if (stage.isArenaStage()) stage.initArenaSpawnHumanIndex();
    beginStage(dungeon.stageIndex);
    addStageStarter(stage);
}

// Both kinds of play pass through here; a dungeon brings the stage index from its dungeon data.
void hxGame::beginStage(int stageIndex) {
    m_currentStageIndex = stageIndex;
    m_managers->save.getGamePlayStaticsRef().initForStartStage();
}

// The argument can be a local of doStartDungeon(), so the starter must not keep the reference
// beyond this call.
void hxGame::addStageStarter(const hxStageData& stage) {
    auto* starter = create<hxLayerStartStage>();
    // Attached first, so startStage() runs on a layer that already has its parent.
    g_layerGame->addChild(starter);
    starter->startStage(stage);
}

// Called as the application goes to the background, which can happen while no progress object
// exists; nothing is saved then.
void hxGame::saveBeforeLeaving() {
    // After a restart the old scene lives on for a frame, and a save from it would erase the time spent away.
    if (isCurrentState<hxStateGame>() && m_currentGameProgress && m_currentGameProgress->isCanSaveGame()) {
        m_managers->save.saveGame();
    }
}

void hxGame::setCurrentGameMap(hxGameMap* map) {
    m_currentGameMap = map;
}

// Null without a map, so callers that may run outside a stage have to check the result.
hxAppObjectManager* hxGame::getAppObjectManager() const {
    return m_currentGameMap ? m_currentGameMap->getAppObjectManager() : nullptr;
}

void hxGame::initGameProgress(Node* stateLayer) {
    // The member is only a weak pointer; the layer becomes the owner through addChild(). A null
    // layer just clears the pointer.
    m_currentGameProgress = stateLayer ? create<hxGameProgress>() : nullptr;
    if (!stateLayer) return;
    stateLayer->addChild(m_currentGameProgress.get());
    m_currentGameProgress->initGameProgress();
}

// ---- The back key ----

void hxGame::addKeyboardListenerForBackButton(hxBackbuttonAction* handler) {
    // A handler that is already listed keeps its place. Adding A, B and then A again leaves B at
    // the back, so B still gets the key.
    if (std::ranges::find(m_backButtonHandlers, handler) == m_backButtonHandlers.end()) {
        m_backButtonHandlers.push_back(handler);
    }
}

// Erases by address wherever the handler stands, so handlers may leave in any order; one that is
// not listed changes nothing.
void hxGame::removeKeyboardListenerForBackButton(hxBackbuttonAction* handler) {
    std::erase(m_backButtonHandlers, handler);
}

// A visible loading circle swallows the key. The fallback is used only when the list is empty, and
// it is not checked for null, so it must be valid in that case.
void hxGame::clickBackButton(hxBackbuttonAction* fallback) {
    hxLogger::log(LogLevel::Debug, "hxGame::clickBackButton %p", static_cast<void*>(fallback));
    if (isExistLoadingCircle()) {
        hxLogger::log(LogLevel::Debug, "hxGame::clickBackButton pass by loading Circle");
        return;
    }
    (m_backButtonHandlers.empty() ? fallback : m_backButtonHandlers.back())->clickBackbutton();
}

// ---- Sound ----

void hxGame::playSound(const std::string& id) {
    if (id.empty() || !m_managers->save.isUseSound()) return;
    // The id must be known to the resources as a "wav" sound; any other type is silently skipped.
    if (hxResourceManager::getInstance()->getSoundData(id).type != "wav") return;
    Audio::instance().playEffect(id + WAV_EXTENSION, EFFECT_SOUND_VOLUME);
}

void hxGame::preloadSound(const std::string& id) {
    // Unlike playSound(), this checks neither the player's sound switch nor the type of the
    // resource.
    Audio::instance().preloadEffect(id + WAV_EXTENSION);
}

void hxGame::playRandomBGM(bool stopFirst) {
    if (stopFirst) m_managers->bgm.stop();
    m_managers->bgm.play(hxLib::nextRandom(0, 1) == 0 ? "sound/bgm_0.mp3" : "sound/bgm_1.mp3", false);
}

// ---- Textures ----

void hxGame::loadSpriteToMemory(const std::string& name) {
    hxSpriteManager::getInstance()->loadGxSpriteTexture(name);
}

void hxGame::clearSpriteFromMemory(const std::string& name) {
    // A sprite is made from the name just to reach its textures; when none can be made there is
    // nothing to clear.
    if (hxGxSprite* sprite = hxSpriteManager::getInstance()->makeGxsprite(name)) sprite->clearTextures(true);
}

void hxGame::clearSpriteForRemoveAfterStageEnd(const std::string& name) {
    if (m_stageSprites.contains(name)) {
        clearSpriteFromMemory(name);
        // Erased last, because name may refer to the very string in the set that erase() destroys.
        m_stageSprites.erase(name);
    } else {
        hxLogger::log(LogLevel::Debug, "hxGame::clearSpriteForRemoveAfterStageEnd %s already removed.", name.c_str());
    }
}

void hxGame::clearSpriteForRemoveAfterStageEnd() {
    // The exchange empties the set before the loop starts, so a name added while textures are
    // being cleared waits for the next round and does not disturb the iteration.
    for (const std::string& name : std::exchange(m_stageSprites, {})) {
        clearSpriteFromMemory(name);
    }
}

void hxGame::addReservedRemoveSprite(const Sprite* sprite) {
    if (sprite) addReservedRemoveSprite(sprite->getTexture());
}

void hxGame::addReservedRemoveSprite(const Texture* texture) {
    if (texture) m_reservedTextures.insert(texture);
}

void hxGame::removeReservedRemoveSprite() {
    // The set is emptied first here too; the pointers then serve only to tell the cache which
    // textures to drop.
    for (const Texture* texture : std::exchange(m_reservedTextures, {})) {
        TextureCache::instance().remove(texture);
    }
}

// ---- The game service and the social login ----

void hxGame::initGameCenter(hxGameCenterListener* listener) {
    // While a handle exists, a later listener is ignored. If gcInit() returned null, the next call
    // tries again.
    if (!m_gameCenter) m_gameCenter = gcInit(listener);
}

void hxGame::initSocialLogin() {
    initGameCenter(this);

    // A player who has once declined the game service is not asked again at every start.
    bool neverTried = false;
    // The call fills in neverTried, and || evaluates its left side first, so the right side reads
    // the fresh value. An earlier success or no attempt at all leads to a sign-in; an earlier
    // failure does not.
    if (m_managers->save.isGCSignInSuccess(neverTried) || neverTried) gcSignIn(this);

    // An open session only has its data refreshed. Without one, a login is begun only if Facebook
    // is the player's recorded login type.
    if (facebook_is_loginned()) {
        facebook_update_facebook_login_info(this);
    } else if (m_managers->save.getCurrentLoginType() == kLoginFacebook) {
        facebook_login(this);
    }
}

// Any result other than kGameCenterSignedIn counts as a failure, and a failure changes the login
// type only if none was recorded.
void hxGame::processGameCenterAuth(int result) {
    m_isGameCenterSignedIn = result == kGameCenterSignedIn;
    if (m_isGameCenterSignedIn) {
        const std::string playerId = gc_getGameCenterId();
        analyticsTrackEvent("gamecenter", kStorePlatformName, "auth_success", 0);
        m_managers->logins.login({kLoginGoogle, playerId});
    } else {
        analyticsTrackEvent("gamecenter", kStorePlatformName, "auth_fail", 0);
        fallBackToGuestLogin(m_managers->save);
    }
    // Both outcomes are stored, since initSocialLogin() decides by them whether to sign in at a
    // later start.
    m_managers->save.setGCSignIn(m_isGameCenterSignedIn);
}

// Only a login leads to a request for the player's data; a logout leaves the recorded login as it
// is.
void hxGame::changeLoginState(bool loggedIn, bool /*other*/) {
    if (loggedIn) facebook_update_facebook_login_info(this);
}

void hxGame::updateLoginInfo(const hxFacebookLoginData& data, bool ok) {
    if (ok) m_managers->logins.login({kLoginFacebook, data.id});
}

void hxGame::registerScore(const std::vector<hxRankingData>& list) {
    if (!m_gameCenter) return;
    // Bound by position, so the order of these names must follow the order of the fields in
    // leaderboardIds.
    const auto& [conquests, bestTime, highestStage, intelligence] = settings().leaderboardIds;
    for (const auto& [type, score] : list) {
        switch (type) {
            case kRankingConquestCount: gcReportScore(m_gameCenter, score, conquests); break;
            case kRankingBestConquestTime:
                // A best time of 90 seconds goes out as 90000. The saturating product keeps an
                // extreme score from wrapping around.
                gcReportScore(m_gameCenter, saturatingMultiply(score, kMillisecondsPerSecond), bestTime);
                break;
            case kRankingHighestStage: gcReportScore(m_gameCenter, score, highestStage); break;
            case kRankingTotalIntelligence: gcReportScore(m_gameCenter, score, intelligence); break;
            default: break;
        }
    }
}

std::string hxGame::getAchievementId(int slot) const {
    const auto& ids = settings().achievementIds;
    // std::ssize() is signed, so the comparison holds for negative slots too. With five ids, slots
    // 0 to 4 pass, while -1 and 5 give an empty string.
    if (slot < 0 || slot >= std::ssize(ids)) return {};
    return formatTextWithin(kAchievementIdSize, "%s", ids[slot]);
}

// A slot that was never reported starts at 0 in the map, so its first report needs at least 1
// percent.
void hxGame::unlockAchievement(int slot, int percent) {
    // Only what has gone out is remembered, so that progress made before the service started is reported later.
    if (!m_gameCenter || percent <= m_reportedAchievementPercents[slot]) return;
    m_reportedAchievementPercents[slot] = percent;
    // The percent is remembered as given but capped when sent: 150 is stored as 150 and goes out
    // as 100, after which 120 is ignored.
    gcSubmitAchievement(m_gameCenter, getAchievementId(slot), std::min(percent, kUnlockedPercent));
}
