/*
 * Feeds both ends of the wire: requests go to the local server's command handlers, and replies go
 * to the client of a running game. Both targets try an input as raw bytes and again as text inside
 * a proper envelope. The server doubles as the source of the reply seeds, made by answering a full
 * set of sound requests. A database error, or a reply that the client's decoder does not turn into
 * a JSON array, aborts the process and so counts as a find.
 */
#include <cstdlib>

#include "fuzz/game_target.h"
#include "fuzz/targets.h"
#include "hud/game_ui_top.h"
#include "hud/z_order.h"
#include "local_server/commands.h"
#include "local_server/storage.h"
#include "online/network.h"
#include "online/wire_format.h"
#include "platform/codec/base64.h"
#include "platform/codec/compression.h"
#include "platform/codec/scramble.h"
#include "windows/dialogs/account/window_message.h"
#include "windows/dialogs/account/window_ranking.h"

using namespace local_server;

namespace {

// Every command once, in an order in which each succeeds.
std::vector<std::string> soundRequests() {
    // Later requests lean on earlier ones: the login is changed to "me" before a save is uploaded
    // and downloaded under it, and the dungeon is started before its result is sent with the same
    // indices. A new command belongs after whatever it needs.
    const std::pair<Command, const char*> requests[] = {
        {Command::ServerInfo, "{}"},
        {Command::RequestUserId, R"({"device_uuid":"d","device_model":"m","use_push":true,"lang":0,"gm_off":9})"},
        {Command::Access, "{}"},
        {Command::GiftList, "{}"},
        {Command::ReceiveGift, R"({"received_key_list":["1"]})"},
        {Command::ChangeLoginType, R"({"login_type":1,"login_id":"me"})"},
        {Command::UploadSave, R"({"login_type":1,"login_id":"me","save_game_data":"e30="})"},
        {Command::DownloadSave, R"({"login_type":1,"login_id":"me"})"},
        {Command::UpdateUserInfo, R"({"push_token":"t","vendor_id":1})"},
        {Command::Nickname, R"({"nickname":"Shambler"})"},
        {Command::CompleteTutorial, R"({"tutorial":"4"})"},
        {Command::RankingScore, R"({"ranking_data_list":[0,"12"]})"},
        {Command::Ranking, R"({"ranking_type":0})"},
        {Command::StartDungeon, R"({"dungeon_index":4,"stage_index":10004})"},
        {Command::DungeonResult, R"({"dungeon_index":4,"stage_index":10004,"is_win":1,"killed_npc":7})"},
        {Command::DungeonRanking, R"({"dungeon_index":4})"},
    };
    std::vector<std::string> texts;
    for (const auto& [command, params] : requests) {
        // The parameters are parsed first, so they go into the envelope as a JSON object and not
        // as a quoted string.
        texts.push_back(json::Serialize(
            json::Object{{"m", json::Object{{"c", command}, {"user_id", "u"}}}, {"p", json::Deserialize(params)}}));
    }
    return texts;
}

// The local server without its sockets.
class OfflineServer {
public:
    explicit OfflineServer(const std::string& databaseFile)
        : m_config{.databaseFile = databaseFile,
                   .scrambleKey = settings().scrambleKey,
                   .clock = [] { return platform::Clock::wallMs() / 1000; },
                   // No request may break the database.
                   .logError = [](const std::string&) { std::abort(); }} {}

    /// The text of the reply; empty when the form holds no request.
    std::string answerForm(const std::string& form) {
        // A form that cannot be decoded ends here, before the storage is touched.
        const std::optional<Request> request = decodeRequest(form, m_config.scrambleKey);
        if (!request) return {};
        Reply reply;
        // The lambda hands acceptance back to the transaction, while the reply leaves by
        // reference, because a refusal has to be encoded and sent as well.
        m_storage.transact([&](Database& db) {
            reply = answer(request->command, {db, request->userId, request->params, m_config.clock(), true});
            return reply.accepted;
        });
        // Goes through the encoder and the client's decoder in turn, so a reply that does not
        // survive its own wire format is caught here.
        std::string text = decodeReply(encodeReply(reply, m_config.scrambleKey), m_config.scrambleKey);
        if (!json::Deserialize(text).isArray()) std::abort();
        return text;
    }

    std::string answerText(const std::string& text) { return answerForm(encodeRequest(text, m_config.scrambleKey)); }

private:
    Config m_config;
    // Built from m_config, so it has to stay declared below it: members are initialised in the
    // order of their declaration.
    Storage m_storage{m_config};
};

class RequestTarget : public FuzzTarget {
public:
    std::vector<std::string> seeds() override {
        std::vector<std::string> seeds = soundRequests();
        // The other seeds are plain text and get through only by answerText. This one is already
        // encoded, so mutations of the raw form have a sound start too.
        seeds.push_back(encodeRequest(seeds.front(), settings().scrambleKey));
        return seeds;
    }

    void run(const std::string& input) override {
        // One minute for each input, so 1440 inputs make a day.
        env.clock.advanceMs(kMsPerRequest);
        m_server.answerForm(input);
        m_server.answerText(input);
    }

private:
    // So that days pass.
    static constexpr long long kMsPerRequest = 60'000;

    // The database lives as long as the target and is not reset between inputs, so a request also
    // meets what earlier ones have stored.
    OfflineServer m_server{env.storage.pathOf("server.sqlite")};
};

class ReplyTarget : public GameTarget {
public:
    std::vector<std::string> seeds() override {
        std::vector<std::string> seeds{
            R"([{"cmd":1,"params":{"gap":1.5}},{"params":{"ret":1005}}])",
            R"([{"params":{"server_cmd":2000,"error_code":10005,"user_id":"u","reason":"r","error_str":"e"}}])",
            R"([{"params":{"server_cmd":2005,"exist":"true","new_user_id":"v"}}])"};
        OfflineServer server(env.storage.pathOf("seeds.sqlite"));
        // One server answers the whole list, so the effects of each request are there for the next
        // and the replies show success as well as form.
        for (const std::string& request : soundRequests()) {
            seeds.push_back(server.answerText(request));
        }
        return seeds;
    }

private:
    void play(const std::string& input) override {
        using namespace platform;
        const hxNetwork& network = *hxNetwork::getInstance();
        decodeReply(input, settings().scrambleKey);
        // Scrambled, deflated and then base64-encoded, the envelope in which the client expects a
        // reply. If the client refuses the text, no window is opened.
        if (!network.handleResponse("0", base64Encode(deflateBytes(scramble(input, settings().scrambleKey))))) return;

        // These two show what replies have left behind.
        const Weak<Node> windows[] = {hxWindowMessage::make(g_gameUiTop.get(), kDialogZ),
                                      hxWindowRanking::make(g_gameUiTop.get(), kDialogZ)};
        game->step();
        // A window may already have closed itself during the step, and its weak pointer is then
        // null. Those still open are removed, or they would pile up over the inputs that share
        // this game.
        for (const Weak<Node>& window : windows) {
            if (window) window->removeFromParent();
        }
    }
};

}  // namespace

std::unique_ptr<FuzzTarget> makeRequestTarget() {
    return std::make_unique<RequestTarget>();
}

std::unique_ptr<FuzzTarget> makeReplyTarget() {
    return std::make_unique<ReplyTarget>();
}
