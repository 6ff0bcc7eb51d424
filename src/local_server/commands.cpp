/*
 * Routes each command to its handler, and reads numeric parameters strictly on the handlers'
 * behalf. A command that needs a player is refused without an id; otherwise the id is enrolled
 * before the handler runs. The parameter readers return nothing for malformed input and leave the
 * reply to the handler.
 */
#include "local_server/commands.h"

#include <charconv>
#include <limits>

namespace local_server {

Reply answer(Command command, const Exchange& exchange) {
    // A save may be older than the database, so an id that we do not know is as good as one that we issued. No id at
    // all would make one player of everyone who sends none.
    const bool needsPlayer = command != Command::ServerInfo && command != Command::RequestUserId;
    // Must come before enrol, which would otherwise be handed the empty id.
    if (needsPlayer && exchange.userId.empty()) return badParameters();
    if (needsPlayer) players::enrol(exchange.db, exchange.userId);

    switch (command) {
        case Command::ServerInfo: return players::serverInfo(exchange);
        case Command::UploadSave: return saves::upload(exchange);
        case Command::DownloadSave: return saves::download(exchange);
        case Command::RequestUserId: return players::requestUserId(exchange);
        case Command::ChangeLoginType: return players::changeLoginType(exchange);
        case Command::GiftList: return players::userInfo(exchange);
        case Command::ReceiveGift: return gifts::receive(exchange);
        case Command::Access: return players::userInfo(exchange);
        case Command::Ranking: return rankings::campaign(exchange);
        case Command::RankingScore: return rankings::submit(exchange);
        case Command::UpdateUserInfo: return players::updateUserInfo(exchange);
        case Command::Nickname: return players::setNickname(exchange);
        case Command::CompleteTutorial: return players::completeTutorial(exchange);
        case Command::StartDungeon: return dungeon::start(exchange);
        case Command::DungeonResult: return dungeon::finish(exchange);
        case Command::DungeonRanking: return rankings::dungeon(exchange);
    }
    // Reached only by a Command value outside the cases above, since each of them returns.
    return Reply::error(Error::BadRequest, "unknown command");
}

Reply badParameters() {
    return Reply::error(Error::BadRequest, "bad parameters");
}

std::optional<long long> decimalParameter(const json::Value& value) {
    const std::string& text = value.asString();
    const char* end = text.data() + text.size();
    long long number = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Stricter than asLongLong, which would take 12 from "12abc" and clamp an overflow: the whole
    // text must be digits, with at most a leading minus. A value that is not text reads as empty
    // and fails too.
    if (!value.isString() || error != std::errc() || stop != end) return std::nullopt;
    return number;
}

std::optional<int> intParameter(const json::Value& value) {
    const long long number = value.asLongLong();
    // asLongLong also converts text and fractions, so isInt has to be asked: "5" and 5.0 are
    // refused. So is 3000000000, which asInt would clamp.
    if (!value.isInt() || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

}  // namespace local_server
