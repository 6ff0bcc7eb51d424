/*
 * Runs the local game server inside the test process and talks to it over real HTTP. Most tests go
 * through send(), which wraps a command in the game's envelope, encodes it, posts it and decodes
 * the reply; others post raw bodies or open plain sockets to see how the server treats what the
 * game would not send. The fixture owns the clock, the database folder and the error counter that
 * the server uses, so a test can move time, restart the server on the same file or look into the
 * tables. Replies are judged by their params, and by what the database holds afterwards.
 */
#include "local_server/server.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "local_server/database.h"
#include "local_server/protocol.h"
#include "online/network_commands.h"
#include "online/wire_format.h"
#include "platform/codec/base64.h"
#include "platform/codec/crypto.h"
#include "support/temp_folder.h"

using json::Array;
using json::Object;
using json::Value;
using testing::HasSubstr;

namespace {

// The server and the helpers must use the same key; one test encodes with a different one to have
// its request refused.
constexpr const char* kKey = "0123456789abcdef";
constexpr const char* kAccessPath = "/nm/nm_r_1001/main/access.php";
constexpr const char* kForm = "application/x-www-form-urlencoded";
constexpr long long kDay = 86'400;
// Serves both as the parameters that start a run and as the base of its result, since both name
// the dungeon by the same two fields.
const Object kDungeon{{"stage_index", 10004}, {"dungeon_index", 4}};

class LocalServer : public testing::Test {
protected:
    LocalServer() { start(); }

    void start(const std::string& file = "server.db") {
        // The old server has to be gone before the new one starts, because a restart on the same
        // file would otherwise have two servers using one database.
        server.reset();
        // The server gets functions rather than values, so a change to now takes effect at the
        // next request without a restart.
        server = local_server::Server::start(
            {folder.pathOf(file), kKey, [this] { return now.load(); }, [this](const std::string&) { ++errorCount; }});
    }

    httplib::Result post(const char* path, const std::string& body) {
        // A fresh client for each call keeps no connection open between requests, so restarting
        // the server does not leave a stale one behind. The result is empty if no response came
        // within replyTimeout.
        httplib::Client client(server->url());
        client.set_read_timeout(replyTimeout);
        return client.Post(path, body, kForm);
    }

    // Reads the digits after the last colon, so a URL ending in ":41234" gives 41234.
    int port() const { return std::stoi(server->url().substr(server->url().rfind(':') + 1)); }

    /// Connections made by hand, which send what a test makes them send.
    struct Sockets : std::vector<int> {
        // Closes the sockets even when an assertion ends the test early. The helper below takes
        // the list by reference, since a copy would close the same descriptors a second time.
        ~Sockets() {
            for (const int socket : *this) {
                close(socket);
            }
        }
    };

    // A failed ASSERT returns from this helper but not from the test, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    void connectRaw(Sockets& sockets, int count) const {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port()));
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        for (int i = 0; i < count; ++i) {
            const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
            ASSERT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
            sockets.push_back(socket);
        }
    }

    /// The "params" of the reply's first record; null for an empty reply.
    Value send(int command, const Object& params = {}, const std::string& user = "ann") {
        // The envelope has the command and the player under "m" and the command's own parameters
        // under "p".
        const Object request{{"m", Object{{"c", command}, {"user_id", user}, {"lang", 1}}}, {"p", params}};
        const auto response = post(kAccessPath, encodeRequest(json::Serialize(request), kKey));
        // An empty body takes the place of a response that did not come, since an empty result
        // must not be dereferenced. The whole reply stays in lastReply for tests that need more
        // than its first record.
        lastReply = json::Deserialize(decodeReply(response ? response->body : "", kKey));
        EXPECT_TRUE(lastReply.isArray()) << "command " << command;
        return lastReply[0]["params"];
    }

    std::string newPlayer(const char* device) {
        // The user id is empty because the player does not have one yet; the device is what
        // identifies the caller.
        return send(NET_CMD_REQUEST_USER_ID, {{"device_uuid", device}, {"use_push", true}}, "")["user_id"].asString();
    }

    static Object login(const char* id, const std::string& save = "") {
        // The save travels as base64, so any bytes fit into the JSON text. Requests that only
        // download leave it empty.
        return {{"login_type", 0}, {"login_id", id}, {"save_game_data", platform::base64Encode(save)}};
    }

    // The kill count is a Value rather than an int so that tests can pass fractions, text and
    // numbers that are too large.
    Value finishDungeon(int won, const Value& kills) {
        Object result = kDungeon;
        result["is_win"] = won;
        result["killed_npc"] = kills;
        return send(NET_CMD_DUNGEON_RESULT, result);
    }

    // Opens the file a second time beside the running server and returns one row, or null if the
    // query finds none. It looks at server.db, whatever file start() was last given.
    Value query(const char* sql) { return local_server::Database(folder.pathOf("server.db")).row(sql); }

    TempFolder folder;
    // Atomic, like the error counter, because the server may read it on its own threads while the
    // test changes it.
    std::atomic<long long> now = 1'457'222'370;  // 2016-03-05 23:59:30 UTC
    std::atomic<int> errorCount = 0;
    Value lastReply;
    std::chrono::seconds replyTimeout{5};
    // Declared last so that it is destroyed first: its callbacks use the clock and the counter,
    // and its database lies in the folder.
    std::unique_ptr<local_server::Server> server;
};

TEST_F(LocalServer, TellsTheTimeInUtc) {
    const Value time = send(NET_CMD_SERVER_INFO, {}, "");
    // The 64 equals the number of days in 2016 before 5 March: 31 + 29 + 4.
    EXPECT_EQ(time,
              Value(Object{{"server_cmd", 2001}, {"time_stamp", "1457222370"}, {"time_str", "2016-3-5-64-23-59-30"}}));
    EXPECT_EQ(lastReply.size(), 1u);
}

TEST_F(LocalServer, IssuesOneIdAndOneGiftToADeviceAndNeverRepeatsTheId) {
    const std::string id = newPlayer("device");
    ASSERT_FALSE(id.empty());
    // The device decides the id, so asking again returns the same one instead of making a second
    // player.
    EXPECT_EQ(newPlayer("device"), id);
    const std::string other = newPlayer("other");
    EXPECT_NE(other, id);
    for (const int command : {NET_CMD_SERVER_INFO, NET_CMD_ACCESS, NET_CMD_GIFT_LIST}) {
        send(command, {}, id);
        // The id belongs in the reply to the request for it and must not turn up in later ones,
        // whichever record carries it.
        EXPECT_THAT(json::Serialize(lastReply), testing::Not(HasSubstr("\"user_id\"")));
    }

    const Value info = send(NET_CMD_GIFT_LIST, {}, id);
    ASSERT_EQ(info["gift_size"].asInt(), 1);
    EXPECT_EQ(info["gift_list"][0].size(), 8u);
    EXPECT_EQ(info["gift_list"][0]["nickname"].asString(), "#");
    EXPECT_EQ(info["gift_list"][0]["msg"].asString(), "Dug this up for you.");
    send(NET_CMD_UPDATE_USER_INFO, {{"lang", 1}}, id);
    // The wording follows the player's present language when the list is read, so changing the
    // language also changes a gift that was already waiting.
    EXPECT_EQ(send(NET_CMD_GIFT_LIST, {}, id)["gift_list"][0]["msg"].asString(), "널 위해 파 왔다.");
    const Object receipt{{"received_key_list", Array{info["gift_list"][0]["db_key"]}}};

    send(NET_CMD_RECEIVE_GIFT, receipt, other);
    EXPECT_EQ(send(NET_CMD_GIFT_LIST, {}, id)["gift_size"].asInt(), 1) << "only its owner can take a gift";
    EXPECT_TRUE(send(NET_CMD_RECEIVE_GIFT, receipt, id).isNull());
    // Taking a gift twice is answered like the first time, so a client that lost the reply can
    // simply repeat the request.
    EXPECT_TRUE(send(NET_CMD_RECEIVE_GIFT, receipt, id).isNull());
    // Asking for the id again must not bring the gift back once it has been taken.
    newPlayer("device");
    EXPECT_EQ(send(NET_CMD_GIFT_LIST, {}, id)["gift_size"].asInt(), 0);

    EXPECT_EQ(send(NET_CMD_GIFT_LIST, {}, other)["gift_size"].asInt(), 1);
    // The other player's gift was left untouched, so its absence now comes from its age alone.
    now += 30 * kDay;
    EXPECT_EQ(send(NET_CMD_GIFT_LIST, {}, other)["gift_size"].asInt(), 0);
}

TEST_F(LocalServer, KeepsALargeSaveForItsLoginAcrossRestarts) {
    std::string noise;
    // Each round adds 64 hex digits, so the loop ends at 1563 * 64 = 100,032 characters. Hashes
    // give the same text on every run but offer little repetition to compress.
    while (noise.size() < 100'000) {
        noise += platform::sha256Hex(std::to_string(noise.size()));
    }
    const std::string save = json::Serialize(Object{{"noise", noise}});
    // The quote and the SQL in the login id must be stored and compared as plain text. The answer
    // is the same 1004 that a login without a save gets below.
    EXPECT_EQ(send(NET_CMD_DOWNLOAD_SAVE, login("a'); DROP TABLE saves;--"))["ret"].asInt(), 1004);
    EXPECT_TRUE(send(NET_CMD_UPLOAD_SAVE, login("a", save)).isNull());
    // A save that is not complete JSON is refused, and the download after the restart shows that
    // the good one was not overwritten.
    EXPECT_EQ(send(NET_CMD_UPLOAD_SAVE, login("a", "{cut"))["error_code"].asInt(), 10000);

    start();
    // Another user fetches the save here, because it belongs to the login and not to the user id
    // that uploaded it.
    EXPECT_EQ(platform::base64Decode(send(NET_CMD_DOWNLOAD_SAVE, login("a"), "bob")["save_data"].asString()), save);
    EXPECT_EQ(send(NET_CMD_DOWNLOAD_SAVE, login("b"))["ret"].asInt(), 1004);
}

TEST_F(LocalServer, JudgesNicknames) {
    send(NET_CMD_NICKNAME, {{"nickname", "Taken"}}, "bob");
    // Names are compared without regard to case; 3 and 13 characters fall outside the length
    // limits. The Korean name has 4 characters but 12 bytes, and is refused for its characters.
    // "Rotter" comes twice because players may submit the name they already have.
    const std::pair<const char*, int> cases[] = {{"tAKEN", 1005},  {"abc", 1006},      {"abcdefghijklm", 1006},
                                                 {"a b_cd", 1007}, {"좀비좀비", 1007}, {"Admin", 1008},
                                                 {"Rotter", 0},    {"Rotter", 0}};
    for (const auto& [nickname, code] : cases) {
        EXPECT_EQ(send(NET_CMD_NICKNAME, {{"nickname", nickname}})["ret"].asInt(), code) << nickname;
    }
    EXPECT_EQ(send(NET_CMD_ACCESS)["nickname"].asString(), "Rotter");
}

TEST_F(LocalServer, StoresWhatThePlayerReports) {
    send(NET_CMD_CHANGE_LOGIN_TYPE, {{"login_type", 2}, {"login_id", "g"}});
    send(NET_CMD_UPDATE_USER_INFO, {{"use_push", true}, {"gm_off", 32400}});
    // An update changes just the fields it names, so gm_off and use_push from the request before
    // must still be there in the row.
    send(NET_CMD_UPDATE_USER_INFO, {{"push_token", "token"}});
    // Steps are bits that are combined: 8192 | 16384 = 24576. The repeated 8192 changes nothing,
    // whereas adding it would give 32768.
    for (const char* bit : {"8192", "16384", "8192"}) {
        send(NET_CMD_COMPLETE_TUTORIAL, {{"tutorial", bit}});
    }
    EXPECT_EQ(json::Serialize(query("SELECT gm_off, login_id, login_type, tutorial, use_push FROM players")),
              R"({"gm_off":32400,"login_id":"g","login_type":2,"tutorial":24576,"use_push":1})");
    EXPECT_EQ(send(NET_CMD_ACCESS)["push_token"].asString(), "token");
}

TEST_F(LocalServer, RanksEachPlayersBestScore) {
    const auto submit = [this](const std::string& user, int type, long long score) {
        // The list alternates type and score, and the score travels as text.
        send(NET_CMD_RANKING_SCORE, {{"ranking_data_list", Array{type, std::to_string(score)}}}, user);
    };
    Value board = send(NET_CMD_RANKING, {{"ranking_type", 1}});
    EXPECT_EQ(board["ranker_list"], Value(Array()));
    // The default of -1 tells a missing order from the real 0 that stands for a player without a
    // rank.
    EXPECT_EQ(board["my_rank_data"]["order"].asInt(-1), 0);

    // In this ranking the lowest score is the best, so 90 stays when 700 follows, and the negative
    // value is not taken as a better one.
    for (const long long seconds : {500, 90, 700, -1}) {
        submit("ann", 1, seconds);
    }
    submit("bob", 1, 100);
    board = send(NET_CMD_RANKING, {{"ranking_type", 1}});
    EXPECT_EQ(json::Serialize(board["ranker_list"]), R"([{"nickname":"","order":1,"score":"90","user_id":"ann"},)"
                                                     R"({"nickname":"","order":2,"score":"100","user_id":"bob"}])");

    submit("ann", 4, 9);
    // Here higher is better. The 21 rivals score from 12345678901 to 12345678921, so the list is
    // cut to 20 and the 9 of "ann" comes 22nd, a place the reply still reports.
    for (int rival = 0; rival < 21; ++rival) {
        submit("rival" + std::to_string(rival), 4, 12'345'678'901 + rival);
    }
    board = send(NET_CMD_RANKING, {{"ranking_type", 4}});
    EXPECT_EQ(board["ranker_list"].size(), 20u);
    EXPECT_EQ(board["ranker_list"][0]["score"].asString(), "12345678921");
    EXPECT_EQ(board["my_rank_data"]["order"].asInt(), 22);
}

TEST_F(LocalServer, RunsItsDungeonOnceADayAndShrugsOffRepeats) {
    now -= kDay / 2;
    // The second start finds the first run still open and returns it, so the play count stays at
    // 1.
    for (int repeat = 0; repeat < 2; ++repeat) {
        EXPECT_EQ(json::Serialize(send(NET_CMD_START_DUNGEON, kDungeon)),
                  R"({"dungeon_index":4,"play_count":1,"progress_level":1,"score":0,"server_cmd":2006,)"
                  R"("stage_index":10004})");
    }
    // A count that is not a whole number within an int is refused, and leaves the run open.
    for (const Value& kills : {Value(1e30), Value(2'147'483'648LL), Value(-1), Value(40.5), Value(40.0), Value("40")}) {
        // 2147483648 is one more than an int can hold. The floating 40.0 and the text "40" are
        // refused for their kind, although their value would fit.
        EXPECT_EQ(finishDungeon(1, kills)["error_code"].asInt(), 10000) << json::Serialize(kills);
    }
    EXPECT_EQ(finishDungeon(1, 40)["progress_level"].asInt(), 2);
    // The run was closed by the result before, so this one is answered with the same progress, and
    // its 99 does not replace the score of 40.
    EXPECT_EQ(finishDungeon(1, 99)["progress_level"].asInt(), 2);
    EXPECT_EQ(send(NET_CMD_START_DUNGEON, kDungeon)["error_code"].asInt(), 10003);
    EXPECT_EQ(json::Serialize(send(NET_CMD_ACCESS)["dungeon_progress_info_list"]),
              R"([{"index":4,"play_count":1,"progress_level":2,"score":40}])");

    now += kDay;
    // The first request of a new day, whatever its command, carries the renewed dungeon list as a
    // second record. Play count and level start over while the best score stays.
    send(NET_CMD_SERVER_INFO);
    EXPECT_EQ(json::Serialize(lastReply[1]["params"]["dungeon_progress_info_list"]),
              R"([{"index":4,"play_count":0,"progress_level":1,"score":40}])");
    send(NET_CMD_START_DUNGEON, kDungeon);
    // A lost run does not raise the level, and its 7 does not lower the stored 40.
    EXPECT_EQ(finishDungeon(0, 7)["progress_level"].asInt(), 1);
    EXPECT_EQ(send(NET_CMD_DUNGEON_RANKING, kDungeon)["my_rank_data"]["score"].asString(), "40");
}

TEST_F(LocalServer, BadRequestsGetAnErrorAndChangeNothing) {
    // These fail at different stages: nothing to read, data that does not decode, JSON of the
    // wrong shape, and the wrong key. The last one is small enough as sent to avoid the 413 below,
    // but its decoded text is one byte over the limit, so the size has to be checked again after
    // decoding.
    for (const std::string& body : {std::string(), std::string("c=1&q=AAAA"), encodeRequest("[]", kKey),
                                    encodeRequest(R"({"m":{"c":9,"user_id":""},"p":{}})", "another key 0123"),
                                    encodeRequest(std::string(local_server::kMaxRequestSize + 1, ' '), kKey)}) {
        EXPECT_EQ(post(kAccessPath, body)->status, 400);
    }
    // This body is too large as it arrives, and is turned away for that before its content
    // matters.
    EXPECT_EQ(post(kAccessPath, std::string(local_server::kMaxRequestSize + 1, 'q'))->status, 413);

    // In the score request a pair with type 0 comes before the bad type 99, so a server that
    // stored pairs as it read them would leave a row behind.
    const std::pair<int, Object> cases[] = {
        {2, {}},
        {NET_CMD_REQUEST_USER_ID, {{"device_uuid", "d"}, {"lang", "en"}}},
        {NET_CMD_RANKING_SCORE, {{"ranking_data_list", Array{0, "5", 99, "5"}}}},
        {NET_CMD_START_DUNGEON, {{"stage_index", 10001}, {"dungeon_index", 1}}},
        {NET_CMD_NICKNAME, {{"nickname", 5}}},
    };
    for (const auto& [command, params] : cases) {
        EXPECT_EQ(send(command, params)["error_code"].asInt(), 10000) << command;
    }
    // The union has a row as soon as one of the tables has, so a null result means that none of
    // the refused requests created a player, a gift or a score.
    EXPECT_TRUE(query("SELECT 1 FROM players UNION SELECT 1 FROM gifts UNION SELECT 1 FROM scores").isNull());
}

TEST_F(LocalServer, DamagedDatabaseIsSetAsideAndThePlayerStillGetsIn) {
    // The server must let go of the file before the test overwrites it.
    server.reset();
    const std::string garbage(4096, 'x');
    folder.write("server.db", garbage);
    start();

    EXPECT_EQ(send(NET_CMD_ACCESS)["server_cmd"].asInt(), 2003);
    EXPECT_TRUE(send(NET_CMD_UPLOAD_SAVE, login("a", "{}")).isNull());
    // One error is reported for the damage, and the upload above already goes to the fresh
    // database.
    EXPECT_EQ(errorCount, 1);
    // The old file keeps its bytes under a name that ends in the fixture's clock, so what was in
    // it can still be examined.
    EXPECT_EQ(folder.read("server.db.damaged-1457222370"), garbage);
}

TEST_F(LocalServer, WithoutADiskItLetsThePlayerInButPromisesNoCloudSave) {
    // The folders do not exist, so no database file can be created there.
    start("no/such/folder/server.db");
    EXPECT_EQ(send(NET_CMD_ACCESS)["server_cmd"].asInt(), 2003);
    // Reporting success would make the player believe that the save is kept, so the upload has a
    // code of its own for this case.
    EXPECT_EQ(send(NET_CMD_UPLOAD_SAVE, login("a", "{}"))["ret"].asInt(), 1009);
    EXPECT_EQ(errorCount, 1);
}

TEST_F(LocalServer, TakesEventsUnescapedAndServesItsPages) {
    // The log text contains raw "&", "=" and "%". It must be taken whole up to the end of the
    // body: splitting at "&" would store just "d;-1;A;b".
    EXPECT_EQ(post("/qv/nm/log.php", "tag=&log=d;-1;A;b&c=%;#;0;0;1")->status, 200);
    EXPECT_EQ(post("/qv/nm/log.php", "junk")->status, 400);
    EXPECT_EQ(query("SELECT group_concat(line) AS lines FROM events")["lines"].asString(), "d;-1;A;b&c=%;#;0;0;1");

    httplib::Client browser(server->url());
    EXPECT_THAT(browser.Get("/nm/notice/notice.php?lang=1")->body, HasSubstr("<h1>Notice"));
    EXPECT_THAT(browser.Get("/qv/pp/pp2.php")->body, HasSubstr("<h1>Privacy"));
}

TEST_F(LocalServer, RefusesNumbersBeyond64BitsAndRequestsWithoutAPlayer) {
    // The first case puts a valid pair before a number that does not fit in 64 bits, and the whole
    // request must fail. The tutorial value has to be text made up of digits alone, so a sign, a
    // trailing letter or a JSON number is refused.
    const std::pair<int, Object> cases[] = {
        {NET_CMD_RANKING_SCORE, {{"ranking_data_list", Array{4, "5", 4, "99999999999999999999"}}}},
        {NET_CMD_RANKING_SCORE, {{"ranking_data_list", Array{4, "12abc"}}}},
        {NET_CMD_COMPLETE_TUTORIAL, {{"tutorial", "99999999999999999999"}}},
        {NET_CMD_COMPLETE_TUTORIAL, {{"tutorial", "8192x"}}},
        {NET_CMD_COMPLETE_TUTORIAL, {{"tutorial", "-8192"}}},
        {NET_CMD_COMPLETE_TUTORIAL, {{"tutorial", 8192}}},
    };
    for (const auto& [command, params] : cases) {
        EXPECT_EQ(send(command, params)["error_code"].asInt(), 10000) << json::Serialize(params);
    }
    // These commands act on a player, so an empty user id is an error and must not create a player
    // with an empty name.
    for (const int command : {NET_CMD_ACCESS, NET_CMD_GIFT_LIST, NET_CMD_NICKNAME, NET_CMD_UPDATE_USER_INFO}) {
        EXPECT_EQ(send(command, {{"nickname", "Nobody"}, {"lang", 1}}, "")["error_code"].asInt(), 10000) << command;
    }
    EXPECT_TRUE(query("SELECT 1 FROM players UNION SELECT 1 FROM scores").isNull());
}

TEST_F(LocalServer, AnswersOnlyTheGameNotAWebPage) {
    const std::string port = ':' + std::to_string(this->port());
    // Host must name the local machine, in any case of letters, together with the server's own
    // port. A request with an Origin comes from a web page and is refused even when its Host is
    // right; "null" is what browsers send for pages without a usable origin.
    const std::pair<httplib::Headers, int> cases[] = {
        {{{"Host", "127.0.0.1" + port}}, 200},
        {{{"Host", "localhost" + port}}, 200},
        {{{"Host", "LocalHost" + port}}, 200},
        {{{"Host", "127.0.0.1:1"}}, 403},
        {{{"Host", "127.0.0.1"}}, 403},
        {{{"Host", "rebound.example" + port}}, 403},
        {{{"Host", "127.0.0.1" + port}, {"Origin", "http://rebound.example"}}, 403},
        {{{"Host", "127.0.0.1" + port}, {"Origin", "null"}}, 403},
    };
    httplib::Client browser(server->url());
    int caseNumber = 0;
    for (const auto& [headers, status] : cases) {
        // The headers are sorted by name, so the first one is Host.
        const std::string description = headers.begin()->second + (headers.size() > 1 ? " with an Origin" : "");
        EXPECT_EQ(browser.Get("/nm/notice/notice.php", headers)->status, status) << description;
        // Each case uses its own player id, which lets the database show afterwards which requests
        // got through.
        const Object request{{"m", Object{{"c", NET_CMD_ACCESS}, {"user_id", std::to_string(++caseNumber)}}},
                             {"p", Object{}}};
        const auto reply = browser.Post(kAccessPath, headers, encodeRequest(json::Serialize(request), kKey), kForm);
        EXPECT_EQ(reply->status, status) << description;
    }
    // A refusal must come before the command runs: just the three accepted cases may have left a
    // player.
    EXPECT_EQ(json::Serialize(query("SELECT group_concat(user_id) AS ids FROM players")), R"({"ids":"1,2,3"})");
}

TEST_F(LocalServer, StalledConnectionsNeitherHoldUpTheGameNorStayOpen) {
    // Each sends half of a request and then nothing, as a program that floods the port would.
    constexpr int kStalled = 64;
    Sockets stalled;
    ASSERT_NO_FATAL_FAILURE(connectRaw(stalled, kStalled));
    // The text stops in the middle of a header name, so the server cannot yet tell where the
    // headers end.
    const std::string half = std::string("POST ") + kAccessPath + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Le";
    for (const int socket : stalled) {
        ASSERT_EQ(::send(socket, half.data(), half.size(), 0), static_cast<ssize_t>(half.size()));
    }

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(send(NET_CMD_SERVER_INFO, {}, "")["server_cmd"].asInt(), 2001);
    // The stalled connections are still open at this point, so a reply this fast shows that they
    // do not occupy what the server needs to answer others.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));

    // After a few seconds the server gives up on each of them, with a refusal or by hanging up.
    constexpr int kWaitMs = 6000;
    pollfd first{.fd = stalled.front(), .events = POLLIN, .revents = 0};
    // The socket becomes readable when data arrives and also when the server hangs up, so this
    // waits for either outcome.
    ASSERT_EQ(poll(&first, 1, kWaitMs), 1);
    // Filled with zeros and read one byte short, so the text is terminated whatever arrives; a
    // plain hang-up leaves it empty.
    std::array<char, 64> answer{};
    recv(stalled.front(), answer.data(), answer.size() - 1, 0);
    EXPECT_THAT(answer.data(), testing::AnyOf("", testing::StartsWith("HTTP/1.1 400 ")));
}

TEST_F(LocalServer, TricklingClientsLoseTheirWorkerWithinSecondsAndTheGameIsAnswered) {
    // More of them than there are workers, each sending its request a byte at a time, never so slowly that one read
    // would time out.
    constexpr int kTricklers = 160;
    constexpr auto kPause = std::chrono::milliseconds(500);
    constexpr auto kGiveUp = std::chrono::seconds(12);
    Sockets tricklers;
    ASSERT_NO_FATAL_FAILURE(connectRaw(tricklers, kTricklers));
    // The last header is left open. Once the head is sent, each further "x" makes its value
    // longer, so the request goes on without becoming complete.
    const std::string head = std::string("POST ") + kAccessPath +
                             " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port()) + "\r\nX-Padding: ";

    const auto start = std::chrono::steady_clock::now();
    std::atomic<bool> answered = false;
    std::thread trickle([&] {
        // Stops when the game has its answer, and after 12 seconds in any case, so that the join
        // below cannot wait for ever.
        for (std::size_t i = 0; !answered && std::chrono::steady_clock::now() - start < kGiveUp; ++i) {
            const char byte = i < head.size() ? head[i] : 'x';
            // Without MSG_NOSIGNAL, writing to a connection the server has closed could end the
            // test process with SIGPIPE. MSG_DONTWAIT keeps one full socket from holding up the
            // others.
            for (const int socket : tricklers) {
                ::send(socket, &byte, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
            }
            std::this_thread::sleep_for(kPause);
        }
    });

    // Longer than the 8 seconds allowed below, so an answer that is merely late fails on its time
    // and not as a lost reply.
    replyTimeout = std::chrono::seconds(10);
    const Value time = send(NET_CMD_SERVER_INFO, {}, "");
    const auto waited = std::chrono::steady_clock::now() - start;
    answered = true;
    // The thread uses locals by reference and must be joined before they go. Nothing between its
    // start and this line may leave the test early, since destroying a running std::thread ends
    // the program.
    trickle.join();
    EXPECT_EQ(time["server_cmd"].asInt(), 2001);
    EXPECT_LT(waited, std::chrono::seconds(8));
}

}  // namespace
