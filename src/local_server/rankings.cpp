/*
 * Keeps one best score for each player and board, and lists a board's leaders. Campaign scores
 * arrive through submit() and dungeon scores through submitDungeonScore(), and both end in
 * keepBest(); the two listing commands end in list(). Both paths use direction(), so what counts
 * as an improvement is also what ranks higher.
 */
#include "local_server/commands.h"

namespace local_server::rankings {
namespace {

// A campaign board has the number of its ranking type.
constexpr int kCampaignBoardCount = 5;
constexpr int kConquestTimeBoard = 1;
// The 100 sets the dungeon's board apart from the campaign numbers 0 to 4, with which it shares a
// table.
constexpr int kDungeonBoard = 100 + dungeon::kIndex;
constexpr int kListedRows = 20;

bool isCampaignBoard(const json::Value& type) {
    return type.isInt() && type.asInt() >= 0 && type.asInt() < kCampaignBoardCount;
}

/// Multiplied by this, a better score is always the greater one.
int direction(int board) {
    return board == kConquestTimeBoard ? -1 : 1;
}

// On the conquest-time board 80 replaces a stored 90, since -80 > -90; on another board it does
// not. An equal score changes nothing, so reached_at stays at the first time it was reached, which
// decides ties in list().
void keepBest(const Exchange& exchange, int board, long long score) {
    exchange.db.run(
        "INSERT INTO scores (board, user_id, score, reached_at) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT (board, user_id) DO UPDATE SET score = ?3, reached_at = ?4 WHERE ?3 * ?5 > score * ?5",
        {board, exchange.userId, score, exchange.now, direction(board)});
}

// Places are numbered over the whole board before the outer filter, so a player in place 57 comes
// back as a 21st row that still says 57. Ties go to the earlier time and then to the user id, so
// no two rows share a place.
Reply list(const Exchange& exchange, int board) {
    const json::Array rows = exchange.db.rows(
        "SELECT * FROM ("
        "  SELECT user_id, IFNULL(nickname, '') AS nickname, CAST(score AS TEXT) AS score, "
        "    ROW_NUMBER() OVER (ORDER BY scores.score * ?2 DESC, reached_at, user_id) AS [order] "
        "  FROM scores JOIN players USING (user_id) WHERE board = ?1) "
        "WHERE [order] <= ?3 OR user_id = ?4 ORDER BY [order]",
        {board, direction(board), kListedRows, exchange.userId});

    json::Array leaders;
    // Sent for a player with no score on this board. Place 0 cannot be mistaken for a real one, as
    // ROW_NUMBER counts from 1.
    json::Value own = json::Object{{"user_id", exchange.userId}, {"nickname", ""}, {"score", "0"}, {"order", 0}};
    for (const json::Value& row : rows) {
        if (row["order"].asInt() <= kListedRows) leaders.push_back(row);
        if (row["user_id"].asString() == exchange.userId) own = row;
    }
    return Reply::with(Record::Ranking, {{"ranker_list", leaders}, {"my_rank_data", own}});
}

}  // namespace

void submitDungeonScore(const Exchange& exchange, long long score) {
    keepBest(exchange, kDungeonBoard, score);
}

long long bestDungeonScore(const Exchange& exchange) {
    return exchange.db
        .row("SELECT score FROM scores WHERE board = ? AND user_id = ?", {kDungeonBoard, exchange.userId})["score"]
        .asLongLong();
}

Reply submit(const Exchange& exchange) {
    const json::Value& pairs = exchange.params["ranking_data_list"];
    // The list is flat: board, score, board, score. An odd size would leave a board without its
    // score.
    if (!pairs.isArray() || pairs.size() % 2 != 0) return badParameters();
    for (std::size_t i = 0; i < pairs.size(); i += 2) {
        const std::optional<long long> score = decimalParameter(pairs[i + 1]);
        // Earlier pairs may already be written when a later one is turned away. Only the
        // transaction around the command, rolled back for a reply that is not accepted, can undo
        // them.
        if (!isCampaignBoard(pairs[i]) || !score) return badParameters();
        // The game counts "none yet" as a negative time, which must not lead the board.
        if (*score >= 0) keepBest(exchange, pairs[i].asInt(), *score);
    }
    return {};
}

Reply campaign(const Exchange& exchange) {
    const json::Value& type = exchange.params["ranking_type"];
    return isCampaignBoard(type) ? list(exchange, type.asInt()) : badParameters();
}

Reply dungeon(const Exchange& exchange) {
    return exchange.params["dungeon_index"].asInt() == dungeon::kIndex ? list(exchange, kDungeonBoard)
                                                                       : badParameters();
}

}  // namespace local_server::rankings
