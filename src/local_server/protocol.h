// The server's side of the wire: reading a request, and building and encoding the records of a reply.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "json/json.h"

namespace local_server {

/// For a request's body, and again for its text once inflated. A cloud save is a small fraction of it.
inline constexpr std::size_t kMaxRequestSize = std::size_t{4} << 20;

enum class Command {
    ServerInfo = 1,
    UploadSave = 3,
    DownloadSave = 4,
    RequestUserId = 5,
    ChangeLoginType = 6,
    GiftList = 7,
    ReceiveGift = 8,
    Access = 9,
    Ranking = 10,
    RankingScore = 11,
    UpdateUserInfo = 12,
    Nickname = 14,
    CompleteTutorial = 15,
    StartDungeon = 17,
    DungeonResult = 19,
    DungeonRanking = 20,
};

enum class Record {
    Error = 2000,
    Time = 2001,
    SaveData = 2002,
    UserInfo = 2003,
    Ranking = 2004,
    StartDungeon = 2006,
    DungeonResult = 2007,
};

/// The game has a text for each.
enum class Refusal {
    NoSave = 1004,
    NicknameTaken = 1005,
    NicknameLength = 1006,
    NicknameCharacters = 1007,
    NicknameReserved = 1008,
    Unavailable = 1009,
};

enum class Error {
    BadRequest = 10000,  ///< The game ends.
    OutOfStep = 10003,   ///< The game restarts, and so learns the server's view.
};

struct Request {
    Command command{};
    std::string userId;
    json::Value params;
};

struct Reply {
    static Reply with(Record record, json::Object fields);
    static Reply refusal(Refusal refusal);
    static Reply error(Error error, const std::string& reason);

    void add(Record record, json::Object fields);

    json::Array records;
    /// A request that is not accepted changes nothing.
    bool accepted = true;
};

/// Nothing when the form body does not hold a request.
std::optional<Request> decodeRequest(const std::string& form, std::string_view key);
std::string encodeReply(const Reply& reply, std::string_view key);

}  // namespace local_server
