/*
 * Walks the records of a decoded reply and turns them into changes of the game's state: the save,
 * the player record, globals that other screens can read, the running battle, or a message box. A
 * record goes to one handler, chosen by the key found in it, and the handler's result feeds the
 * success that the waiting listener is told. Apart from replies, a timer started by the server's
 * user info compares the device's push token with the server's. Error boxes are remembered by
 * their handle, so that a click can be matched to leaving or restarting the game.
 */
#include "online/network_handle_response.h"

#include <algorithm>

#include "battle/map/game_map.h"
#include "data/dungeon_data.h"
#include "data/string_manager.h"
#include "engine/engine_root.h"
#include "engine/logger.h"
#include "engine/string_helper.h"
#include "engine/text_format.h"
#include "flow/game.h"
#include "flow/game_result.h"
#include "flow/restart.h"
#include "hud/game_ui_top.h"
#include "hud/popup_window_manager.h"
#include "online/gift_data.h"
#include "online/network.h"
#include "online/qv_log.h"
#include "online/server_state.h"
#include "platform/codec/base64.h"
#include "progress/save.h"
#include "windows/dialogs/account/window_input_nickname.h"

using namespace platform;

namespace {

// Values of a record's `ret` key. A value that is not listed counts as success.
enum ReplyCode : int {
    kFatal = 1003,
    kNoCloudSave = 1004,
    kNicknameTaken = 1005,
    kNicknameLength = 1006,
    kNicknameCharacters = 1007,
    kNicknameReserved = 1008,
    kRefused = 1009,
};

// Bounds and special cases of `error_code`. Codes 10000 to 10004 show their number in a box, and
// among them 10003 restarts the game instead of ending it. 10005 shows the user id instead.
enum ErrorCode : int {
    kFirstError = 10000,
    kRestartError = 10003,
    kUnknownUserError = 10005,
};

// The longest texts of the server's error boxes, in bytes.
constexpr std::size_t kServerErrorTextSize = 10'239;
constexpr std::size_t kServerErrorCodeTextSize = 1'023;

constexpr long long kMinWorldPopulation = 7'500'000'000;
constexpr float kFirstPushCheckSeconds = 5.0f;
constexpr float kPushCheckIntervalSeconds = 15.0f;

constexpr int kRefusalFontSize = 24;
constexpr int kRefusalZ = 1'000'000'000;
constexpr Vec2 kRefusalOffset{0.0f, 38.0f};

// Tests presence only; a key with a value of the wrong kind still passes. hasNumbers is the
// stricter test.
bool hasKeys(const json::Value& params, std::initializer_list<std::string_view> keys) {
    return std::ranges::all_of(keys, [&](std::string_view key) { return params.has(key); });
}

/// In a popup on `parent`, or in a native box when that is null.
void showRefusal(std::string_view textKey, Node* parent) {
    const std::string& text = getText(textKey);
    if (text.empty()) return;
    if (parent) {
        hxPopupWindowManager::getInstance()->addPopupWindow(
            parent, text, {1.0f, 1.0f, 1.0f, 1.0f}, PopupButton::Ok, PopupButton::None, kRefusalFontSize, HAlign::Left,
            VAlign::Top, kRefusalOffset, nullptr, nullptr, kRefusalZ, true, false);
    } else {
        hxEngineRoot::getInstance()->addMessageBox(getText("msg_title_information"), text);
    }
}

/// The request still counts as a success, which keeps the dialog open for another try.
bool refuseNickname(std::string_view textKey) {
    // Tells a refused nickname apart, since the request itself succeeds. processResponse clears
    // the flag before it reads a reply, so it speaks for the latest reply only.
    g_invalidNickname = true;
    Node* const dialog = g_windowInputNickname.get();
    // Prefers the nickname dialog, then the top bar of the game. When neither exists the parent is
    // null and showRefusal falls back to the native box.
    showRefusal(textKey, dialog ? dialog : g_gameUiTop.get());
    return true;
}

bool applyTime(const json::Value& params) {
    // Both values must be text, the stamp included, or neither is applied.
    if (!params["time_stamp"].isString() || !params["time_str"].isString()) return false;
    const std::string& stamp = params["time_stamp"].asString();
    const std::string& date = params["time_str"].asString();
    hxLogger::log(LogLevel::Debug, "time_stamp=%s", stamp.c_str());
    hxLogger::log(LogLevel::Debug, "time_str=" + date);
    initNMDateData(hxStringHelper::parseLongLong(stamp), date);
    return true;
}

bool applyCloudSave(const json::Value& params) {
    if (!params.has("save_data")) return false;
    const auto text = base64Decode(params["save_data"].asString());
    // Text that cannot be decoded, or that the save does not accept, fails the record and leaves
    // the running battle alone.
    if (!text || !hxSave::getInstance()->saveGame(*text)) return false;
    // The battle belongs to the record that has just been replaced.
    if (hxGameMap* map = hxGame::getInstance()->getCurrentGameMap()) map->pauseGame();
    return true;
}

void applyWorldPopulation(const std::string& text) {
    g_serverWorldPopulation = hxStringHelper::parseLongLong(text);
    // A lower count is raised to the minimum: 7,400,000,000 is kept as 7,500,000,000, and the text
    // as received goes to the event log. Sending flushes the whole queue, so events queued earlier
    // leave with it.
    if (g_serverWorldPopulation >= kMinWorldPopulation) return;
    g_serverWorldPopulation = kMinWorldPopulation;
    hxQVLog::getInstance()->qvServerLog("ERROR", "world_population", text, 0);
    hxQVLog::getInstance()->sendServeLog();
}

void applyDungeonLimits(const json::Array& limits) {
    // The shorter list sets the end: two limits for three dungeons leave the third as it was. The
    // current limit is also the fallback for an entry that gives no number.
    for (std::size_t i = 0; i < std::min(limits.size(), DUNGEON_MAX_PLAY_COUNT.size()); ++i) {
        DUNGEON_MAX_PLAY_COUNT[i] = limits[i].asInt(DUNGEON_MAX_PLAY_COUNT[i]);
    }
}

bool applyRanking(const json::Value& params) {
    // Both parts are required, so that the list and the player's own rank are replaced together
    // and come from the same reply.
    if (!hasKeys(params, {"ranker_list", "my_rank_data"})) return false;
    g_rankingData = params["ranker_list"];
    g_myRankingData = params["my_rank_data"];
    return true;
}

bool applyAccountCheck(const json::Value& params) {
    if (!params.has("exist")) return true;
    // The flag arrives as text, and only the exact word "true" counts. When the account exists,
    // the record must also bring the user id that replaces the player's.
    g_updateAccountExistUser = params["exist"].asString() == "true";
    if (!g_updateAccountExistUser) return true;
    if (!params["new_user_id"].isString()) return false;
    playerRecord().userId = params["new_user_id"].asString();
    return true;
}

bool hasNumbers(const json::Value& params, std::initializer_list<std::string_view> keys) {
    return std::ranges::all_of(keys, [&](std::string_view key) { return params[key].isNumber(); });
}

bool describesDungeon(const json::Value& params) {
    // The stage and the score need only be present here, while the dungeon and the progress level
    // must be numbers.
    return hasKeys(params, {"stage_index", "score"}) && hasNumbers(params, {"dungeon_index", "progress_level"});
}

bool applyDungeonStart(const json::Value& params) {
    if (!describesDungeon(params) || !params["play_count"].isNumber()) return false;
    hxGame::getInstance()->doStartDungeonFromServer(params);
    return true;
}

bool applyDungeonResult(const json::Value& params) {
    if (!describesDungeon(params)) return false;
    // Without a result screen to receive it the data is dropped, and the record still succeeds.
    if (g_gameResult) g_gameResult->setStageResult(params);
    return true;
}

}  // namespace

bool hxNetworkHandleResponse::processResponse(const json::Value& reply) {
    g_invalidNickname = false;
    bool success = true;
    for (const json::Value& record : reply.asArray()) {
        // One failure settles the result for good, as nothing sets it back to true. An empty list
        // succeeds.
        if (!processRecord(record)) success = false;
    }
    return success;
}

bool hxNetworkHandleResponse::processRecord(const json::Value& record) {
    if (record.has("cmd")) hxLogger::log(LogLevel::Debug, "command = %d", record["cmd"].asInt());
    const json::Value& params = record["params"];
    // The order is a precedence: a record with `ret` is judged by that alone, even if it also has
    // `server_cmd`, and `gap` is read only when both are absent. A record with none of them
    // succeeds.
    if (params.has("ret")) return processReplyCode(params["ret"].asInt());
    if (params.has("server_cmd")) return processServerCommand(params);
    if (params.has("gap")) {
        const float gapMs = params["gap"].asFloat();
        hxSave::getInstance()->getNetworkStaticsRef().addServerGap(gapMs);
        hxLogger::log(LogLevel::Debug, "server gap = %f(ms)", static_cast<double>(gapMs));
    }
    return true;
}

bool hxNetworkHandleResponse::processReplyCode(int code) {
    hxLogger::log(LogLevel::Debug, "ret = [%d]", code);
    switch (code) {
        // A fatal error is no success, though its box ends the game anyway: the waiting screen must not go on.
        case kFatal: m_exitBox = showErrorBox(getText("msg_fatal_error")); return false;
        case kNoCloudSave:
            // The popup needs the top bar's parent to sit on. Without it the missing cloud save
            // still fails the request, only silently.
            if (g_gameUiTop) {
                hxPopupWindowManager::getInstance()->addPopupWindow(g_gameUiTop->getParent(), getText("msg_000033"));
            }
            return false;
        case kNicknameTaken: return refuseNickname("msg_000073");
        case kNicknameLength: return refuseNickname("msg_000074");
        case kNicknameCharacters: return refuseNickname("msg_000075");
        case kNicknameReserved: return refuseNickname("msg_000076");
        case kRefused: showRefusal("msg_000083", nullptr); return false;
        default: return true;
    }
}

bool hxNetworkHandleResponse::processServerCommand(const json::Value& params) {
    const int command = params["server_cmd"].asInt();
    hxLogger::log(LogLevel::Debug, "server_cmd = [%d]", command);
    switch (command) {
        // Every server error fails the request, also those whose box ends the game, so that no screen acts on it.
        case SERVER_CMD_ERROR: processServerError(params); return false;
        case SERVER_CMD_TIME: return applyTime(params);
        case SERVER_CMD_SAVE_DATA: return applyCloudSave(params);
        case SERVER_CMD_USER_INFO: processUserInfo(params); return true;
        case SERVER_CMD_RANKING: return applyRanking(params);
        case SERVER_CMD_ACCOUNT_EXIST: return applyAccountCheck(params);
        case SERVER_CMD_START_DUNGEON: return applyDungeonStart(params);
        case SERVER_CMD_DUNGEON_RESULT: return applyDungeonResult(params);
        // An unknown command is skipped as a success, so it does not spoil the other records of
        // the reply.
        default: return true;
    }
}

void hxNetworkHandleResponse::processServerError(const json::Value& params) {
    if (params.has("reason")) hxLogger::log(LogLevel::Debug, "server error [" + params["reason"].asString() + "]");

    const int code = params["error_code"].asInt();
    // The order of the tests matters. A text from the server wins over any code, and 10003 must be
    // caught before the range test, which would otherwise take it for an ordinary error and end
    // the game. A code outside these cases shows no box, though the record fails all the same.
    if (params.has("error_str")) {
        m_exitBox = showErrorBox(
            formatTextWithin(kServerErrorTextSize, getText("msg_server_error_string"), params["error_str"].asString()));
    } else if (code == kRestartError) {
        m_restartBox =
            showErrorBox(formatTextWithin(kServerErrorCodeTextSize, getText("msg_server_error_restart"), code));
    } else if (code == kUnknownUserError) {
        m_exitBox = showErrorBox(
            formatTextWithin(kServerErrorTextSize, getText("msg_not_exist_user_id"), params["user_id"].asString()));
    } else if (code >= kFirstError && code < kUnknownUserError) {
        m_exitBox = showErrorBox(formatTextWithin(kServerErrorCodeTextSize, getText("msg_server_error_quit"), code));
    }
}

// Every key is optional, and one of the wrong kind counts as absent: it must not blank what the player has.
void hxNetworkHandleResponse::processUserInfo(const json::Value& params) {
    if (const std::string& userId = params["user_id"].asString(); !userId.empty()) {
        playerRecord().userId = userId;
        hxSave::getInstance()->saveGame();
    }
    // The present value is the fallback, so a reply without the key changes nothing.
    g_gift_size = params["gift_size"].asInt(g_gift_size);
    if (params.has("gift_list")) {
        parseGiftListFromServer(params["gift_list"]);
        sortGiftList(g_giftList);
    }
    // Each token from the server restarts the countdown, also when one is already running. Without
    // this key the timer is never started, and no token is uploaded.
    if (const json::Value& token = params["push_token"]; token.isString()) {
        m_serverPushToken = token.asString();
        m_pushTimer = kFirstPushCheckSeconds;
    }
    // Sends this build's number when the server holds a different one. An absent key sends
    // nothing.
    if (const json::Value& vendor = params["vendor_id"];
        params.has("vendor_id") && vendor != json::Value("") && vendor.asInt() != kVendorId) {
        netUpdateVendorId();
    }
    if (const std::string& nickname = params["nickname"].asString(); !nickname.empty()) {
        playerRecord().nickname = nickname;
    }
    if (const json::Value& population = params["world_population"]; population.isString()) {
        applyWorldPopulation(population.asString());
    }
    if (const json::Value& date = params["LAST_NOTICE_DATE"]; date.isString()) {
        LAST_NOTICE_DATE = getCurrentDateByString(date.asString());
    }
    applyDungeonLimits(params["DUNGEON_MAX_PLAY_COUNT"].asArray());
    playerRecord().updateDungeonProgressInfo(params["dungeon_progress_info_list"]);
}

void* hxNetworkHandleResponse::showErrorBox(const std::string& text) {
    // Passing `this` brings the click back to clickPopupWindow. The caller has to keep the
    // returned handle in m_exitBox or m_restartBox, or the click has no effect.
    return hxEngineRoot::getInstance()->addMessageBox(getText("msg_title_error"), text, getText("msg_ok"), this);
}

void hxNetworkHandleResponse::clickPopupWindow(void* box, int /*button*/) {
    // An empty optional equals no handle, not even a null one, so a click on a box that was not
    // remembered does nothing.
    if (m_exitBox == box) {
        exitGame();
    } else if (m_restartBox == box) {
        restartGame();
    }
}

void hxNetworkHandleResponse::update(float dt) {
    updateCheckAndSendPushToken(dt);
}

void hxNetworkHandleResponse::updateCheckAndSendPushToken(float dt) {
    // The timer is off until user info brings a token, and again after the comparison below.
    if (!m_pushTimer) return;
    *m_pushTimer -= dt;
    if (*m_pushTimer > 0.0f) return;

    const std::string& token = hxEngineRoot::getGCMID();
    if (token.empty()) {
        // The Java side is still registering.
        m_pushTimer = kPushCheckIntervalSeconds;
        return;
    }
    // Stopped before the comparison, so each token from the server leads to at most one upload.
    // The text "fail" in place of a token ends the check without sending, just like a token the
    // server already has.
    m_pushTimer.reset();
    if (token == "fail" || token == m_serverPushToken) return;
    hxNetwork::getInstance()->connect(NET_CMD_UPDATE_USER_INFO, {{"push_token", token}}, kGameServer, nullptr, false);
}
