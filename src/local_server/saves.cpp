/*
 * Keeps one cloud save for each login and hands it back on request. The text is stored just as the
 * game sent it, and the player's id plays no part in finding it.
 */
#include "local_server/commands.h"
#include "platform/codec/base64.h"

namespace local_server::saves {
namespace {

/// A copy belongs to a login rather than to a player id, so that a fresh installation can fetch it.
bool namesLogin(const json::Value& params) {
    // Type 0 counts as a login; -1, the default in the players table, does not.
    return params["login_type"].asInt(-1) >= 0 && !params["login_id"].asString().empty();
}

}  // namespace

Reply upload(const Exchange& exchange) {
    const json::Value& params = exchange.params;
    const std::string& data = params["save_game_data"].asString();
    // Decoded only for this check; the stored text is the one received.
    if (!json::Deserialize(platform::base64Decode(data).value_or("")).isObject()) return badParameters();
    // Once the database lives in memory a copy would vanish with the server, so the upload is
    // refused rather than seem to succeed.
    if (!namesLogin(params) || !exchange.canStore) return Reply::refusal(Refusal::Unavailable);
    exchange.db.run("INSERT OR REPLACE INTO saves (login_type, login_id, data) VALUES (?, ?, ?)",
                    {params["login_type"].asInt(), params["login_id"].asString(), data});
    return {};
}

// Needs no check of the login: upload() stores no negative type and no empty id, so such a request
// finds no row.
Reply download(const Exchange& exchange) {
    const json::Value& params = exchange.params;
    const json::Value save =
        exchange.db.row("SELECT data AS save_data FROM saves WHERE login_type = ? AND login_id = ?",
                        {params["login_type"].asInt(-1), params["login_id"].asString()});
    return save.isNull() ? Reply::refusal(Refusal::NoSave) : Reply::with(Record::SaveData, save.asObject());
}

}  // namespace local_server::saves
