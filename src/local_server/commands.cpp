#include "local_server/commands.h"

namespace local_server {

Reply answer(Command command, const Exchange& exchange) {
    // A save may be older than the database, so an id that we do not know is as good as one that we issued.
    const bool needsPlayer = command != Command::ServerInfo && command != Command::RequestUserId;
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
    return Reply::error(Error::BadRequest, "unknown command");
}

Reply badParameters() {
    return Reply::error(Error::BadRequest, "bad parameters");
}

}  // namespace local_server
