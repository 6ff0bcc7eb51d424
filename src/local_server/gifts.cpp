/*
 * Keeps gifts as database rows: sendWelcome adds one, waiting lists those not yet expired, and
 * receive deletes those that the player names. The db_key that waiting gives out is the row's id
 * as text, the form in which receive expects its keys.
 */
#include "local_server/commands.h"

namespace local_server::gifts {
namespace {

constexpr int kHearts = 1;
constexpr int kWelcomeHearts = 20;
// 30 days of 86400 seconds, 2592000 in all.
constexpr long long kWelcomeLifetime = 30 * kSecondsPerDay;

}  // namespace

// Each call adds another gift, so it is for the caller to see that a player is welcomed once.
void sendWelcome(const Exchange& exchange) {
    exchange.db.run("INSERT INTO gifts (user_id, gift_type, gift_amount, sent_at, expires_at) VALUES (?, ?, ?, ?, ?)",
                    {exchange.userId, kHearts, kWelcomeHearts, exchange.now, exchange.now + kWelcomeLifetime});
}

// Times go out as durations: a welcome gift sent 100 seconds ago has an expire of 2591900 and a
// reg_after of 100.
json::Array waiting(const Exchange& exchange) {
    // "#" is the game's operator, from whom all our gifts come, with a word in the player's language (0 English,
    // 1 Korean, as the game numbers them).
    return exchange.db.rows(
        "SELECT CAST(gifts.id AS TEXT) AS db_key, '#' AS sender_user_id, '#' AS nickname, "
        "CASE players.lang WHEN 1 THEN '널 위해 파 왔다.' ELSE 'Dug this up for you.' END AS msg, gift_type, "
        "gift_amount, expires_at - ?2 AS expire, ?2 - sent_at AS reg_after "
        "FROM gifts JOIN players ON players.user_id = gifts.user_id "
        "WHERE gifts.user_id = ?1 AND expires_at > ?2 ORDER BY gifts.id",
        {exchange.userId, exchange.now});
}

Reply receive(const Exchange& exchange) {
    const json::Value& keys = exchange.params["received_key_list"];
    // asArray would turn anything else into an empty list, and the request would pass as a
    // success.
    if (!keys.isArray()) return badParameters();
    for (const json::Value& key : keys.asArray()) {
        if (!key.isString()) return badParameters();
        // Deleting a row that is already gone changes nothing, so a repeated request is harmless.
        // The user_id term keeps a player from removing another's gift.
        exchange.db.run("DELETE FROM gifts WHERE id = ? AND user_id = ?", {key.asString(), exchange.userId});
    }
    return {};
}

}  // namespace local_server::gifts
