#include <algorithm>
#include <array>
#include <cctype>
#include <ctime>

#include "local_server/commands.h"
#include "local_server/pages.h"
#include "platform/codec/crypto.h"

namespace local_server::players {
namespace {

constexpr std::size_t kUserIdLength = 10;
constexpr std::size_t kMinNicknameLength = 4;
constexpr std::size_t kMaxNicknameLength = 12;
/// Names that would pass for the game's operator.
constexpr std::array<std::string_view, 4> kReservedNicknames = {"admin", "gamemaster", "operator", "system"};

/// year-month-day-yday-hour-minute-second in UTC, with the day of the year counted from 0.
std::string dateText(long long seconds) {
    const auto time = static_cast<std::time_t>(seconds);
    std::tm date{};
    gmtime_r(&time, &date);
    std::string text = std::to_string(date.tm_year + 1900);
    for (const int part : {date.tm_mon + 1, date.tm_mday, date.tm_yday, date.tm_hour, date.tm_min, date.tm_sec}) {
        text += '-' + std::to_string(part);
    }
    return text;
}

/// Never with "user_id": the game saves on seeing it, which is right only on a first start.
json::Object describe(const Exchange& exchange) {
    json::Object info = exchange.db
                            .row(
                                "SELECT IFNULL(nickname, '') AS nickname, push_token, vendor_id FROM players "
                                "WHERE user_id = ?",
                                {exchange.userId})
                            .asObject();
    const json::Array giftList = gifts::waiting(exchange);
    info["gift_size"] = giftList.size();
    info["gift_list"] = giftList;
    info["LAST_NOTICE_DATE"] = dateText(kNoticeTime);
    info["DUNGEON_MAX_PLAY_COUNT"] = dungeon::maxPlayCounts();
    info["dungeon_progress_info_list"] = dungeon::progressList(exchange);
    return info;
}

/// Stores those of the player's preferences that the request names. False when one is of the wrong kind.
bool storePreferences(const Exchange& exchange) {
    using Kind = json::Value::Kind;
    struct Preference {
        const char* key;
        Kind kind;
        const char* sql;
    };
    static constexpr Preference kPreferences[] = {
        {"lang", Kind::Int, "UPDATE players SET lang = ? WHERE user_id = ?"},
        {"gm_off", Kind::Int, "UPDATE players SET gm_off = ? WHERE user_id = ?"},
        {"vendor_id", Kind::Int, "UPDATE players SET vendor_id = ? WHERE user_id = ?"},
        {"use_push", Kind::Bool, "UPDATE players SET use_push = ? WHERE user_id = ?"},
        {"push_token", Kind::String, "UPDATE players SET push_token = ? WHERE user_id = ?"},
    };
    for (const auto& [key, kind, sql] : kPreferences) {
        if (!exchange.params.has(key)) continue;
        const json::Value& value = exchange.params[key];
        if (value.kind() != kind) return false;
        Database::Parameter parameter = value.asLongLong();
        if (kind == Kind::Bool) parameter = value.asBool() ? 1 : 0;
        if (kind == Kind::String) parameter = value.asString();
        exchange.db.run(sql, {parameter, exchange.userId});
    }
    return true;
}

std::optional<Refusal> findFault(std::string nickname) {
    if (!std::ranges::all_of(nickname, [](unsigned char c) { return c < 0x80 && std::isalnum(c); })) {
        return Refusal::NicknameCharacters;
    }
    if (nickname.size() < kMinNicknameLength || nickname.size() > kMaxNicknameLength) return Refusal::NicknameLength;
    std::ranges::transform(nickname, nickname.begin(), [](unsigned char c) { return std::tolower(c); });
    if (std::ranges::count(kReservedNicknames, nickname) > 0) return Refusal::NicknameReserved;
    return std::nullopt;
}

}  // namespace

bool enrol(Database& db, const std::string& userId) {
    return db.run("INSERT OR IGNORE INTO players (user_id) VALUES (?)", {userId}) > 0;
}

Reply serverInfo(const Exchange& exchange) {
    Reply reply =
        Reply::with(Record::Time, {{"time_stamp", std::to_string(exchange.now)}, {"time_str", dateText(exchange.now)}});
    // The game asks for the time every quarter of an hour, which is how one left running learns of the daily reset.
    if (!exchange.userId.empty()) {
        reply.add(Record::UserInfo, {{"dungeon_progress_info_list", dungeon::progressList(exchange)}});
    }
    return reply;
}

Reply requestUserId(const Exchange& exchange) {
    const json::Value& device = exchange.params["device_uuid"];
    if (!device.isString()) return badParameters();

    // The id follows from the device, so a repeated request finds the player that the first one made.
    const std::string userId = platform::sha256Hex(device.asString()).substr(0, kUserIdLength);
    const Exchange asPlayer{exchange.db, userId, exchange.params, exchange.now, exchange.canStore};
    if (enrol(exchange.db, userId)) gifts::sendWelcome(asPlayer);
    if (!storePreferences(asPlayer)) return badParameters();

    json::Object info = describe(asPlayer);
    info["user_id"] = userId;
    return Reply::with(Record::UserInfo, std::move(info));
}

Reply userInfo(const Exchange& exchange) {
    return Reply::with(Record::UserInfo, describe(exchange));
}

Reply changeLoginType(const Exchange& exchange) {
    const json::Value& type = exchange.params["login_type"];
    const json::Value& id = exchange.params["login_id"];
    if (!type.isInt() || !id.isString()) return badParameters();
    exchange.db.run("UPDATE players SET login_type = ?, login_id = ? WHERE user_id = ?",
                    {type.asInt(), id.asString(), exchange.userId});
    return {};
}

Reply updateUserInfo(const Exchange& exchange) {
    return storePreferences(exchange) ? Reply{} : badParameters();
}

Reply setNickname(const Exchange& exchange) {
    const json::Value& nickname = exchange.params["nickname"];
    if (!nickname.isString()) return badParameters();
    if (const auto fault = findFault(nickname.asString())) return Reply::refusal(*fault);
    const bool isFree = exchange.db.run("UPDATE OR IGNORE players SET nickname = ? WHERE user_id = ?",
                                        {nickname.asString(), exchange.userId}) > 0;
    return isFree ? Reply{} : Reply::refusal(Refusal::NicknameTaken);
}

Reply completeTutorial(const Exchange& exchange) {
    // The game's steps are single bits, all of them positive. A negative number would mark every step above its own.
    const std::optional<long long> bits = decimalParameter(exchange.params["tutorial"]);
    if (!bits || *bits <= 0) return badParameters();
    exchange.db.run("UPDATE players SET tutorial = tutorial | ? WHERE user_id = ?", {*bits, exchange.userId});
    return {};
}

}  // namespace local_server::players
