/*
 * Runs the network client against an HTTP server inside the test process and checks both
 * directions: the bodies that the client posts, and what replies do to the player record, the
 * message boxes and the listeners. A test queues answers, calls connect() or one of the senders,
 * lets time pass with wait(), then reads the listener's results and the recorded bodies. Other
 * tests skip the transfer and hand an encoded record straight to the client through apply(). The
 * fixture owns the server and the managers, and on its way out puts back several process-wide
 * values that replies change.
 */
#include "online/network.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <deque>
#include <mutex>
#include <thread>

#include "data/dungeon_data.h"
#include "data/sheet_file.h"
#include "data/string_manager.h"
#include "flow/game.h"
#include "flow/game_result.h"
#include "local_server/protocol.h"
#include "local_server/server.h"
#include "online/gift_data.h"
#include "online/login_manager.h"
#include "online/qv_log.h"
#include "online/server_state.h"
#include "platform/codec/base64.h"
#include "platform/codec/compression.h"
#include "platform/codec/scramble.h"
#include "platform/net/http_client.h"
#include "progress/save.h"
#include "progress/shop/purchase.h"
#include "progress/shop/shop.h"
#include "progress/shop/shop_item.h"
#include "support/engine_test.h"
#include "support/fake_java_root.h"

using namespace platform;
using std::string;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

// Both ends must hold the same key: the fixture puts it in the client's settings, while encode(),
// takeRequests() and the local server use it from here.
constexpr const char* kKey = "0123456789abcdef";

// The wording is short and distinct so that a test can tell from a box's text which message was
// chosen. The %s and %d are filled in by the client, as in "quit 10004".
constexpr const char* kTexts = R"(BEGIN
msg_ok,OK,OK
msg_title_error,Error,Error
msg_title_information,Note,Note
msg_fatal_error,fatal,fatal
msg_network_error_and_retry,offline,offline
msg_server_error_string,says %s,says %s
msg_server_error_quit,quit %d,quit %d
msg_server_error_restart,restart %d,restart %d
msg_not_exist_user_id,no user %s,no user %s
msg_000073,taken,taken
msg_000074,length,length
msg_000075,letters,letters
msg_000076,,
msg_000083,refused,refused
END
)";

// Builds a reply body in the order that the client undoes: scrambled first, then compressed, then
// turned into base64. Leaving out the compression makes a body that the client refuses, which
// UnreadableRepliesFailQuietly relies on.
string encode(const string& text) {
    return base64Encode(deflateBytes(scramble(text, kKey)));
}

/// An HTTP server that gives the answers it is told to, and an empty reply once they are used up.
class ScriptedServer {
public:
    ScriptedServer() {
        // With one request per connection no worker lingers on an idle connection, which would
        // hold up the shutdown in the destructor.
        m_http.set_keep_alive_max_count(1);
        // The handler runs on the HTTP library's own threads, so the answers and the bodies are
        // touched under the mutex.
        m_http.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            const std::scoped_lock lock(m_mutex);
            m_bodies.push_back(request.body);
            // The stand-by answer is an encoded empty list, which the client counts as a success.
            // A body without any bytes is a different case and ends in a fatal box, see
            // EmptyBodyIsFatalAndReported.
            if (m_answers.empty()) m_answers.emplace_back(200, encode("[]"));
            std::tie(response.status, response.body) = m_answers.front();
            m_answers.pop_front();
        });
        // The system picks a free port. Binding before the thread starts makes the address known
        // at once and lets several servers exist side by side.
        url = "http://127.0.0.1:" + std::to_string(m_http.bind_to_any_port("127.0.0.1"));
        m_thread = std::jthread([this] { m_http.listen_after_bind(); });
        // Stopping a server that does not run yet has no effect, and the thread would then listen
        // for ever. A server that is destroyed right after its construction, as in
        // DeadServerEndsTheGameAfterFourAttempts, depends on this wait.
        while (!m_http.is_running()) {
            std::this_thread::yield();
        }
    }
    // Makes listen_after_bind() return, without which the join in the destructor of m_thread would
    // not end.
    ~ScriptedServer() { m_http.stop(); }

    void willAnswer(int status, const string& body = "") {
        const std::scoped_lock lock(m_mutex);
        m_answers.emplace_back(status, body);
    }

    // Hands over the bodies received since the last call and forgets them, so that a test can
    // check one step at a time.
    std::vector<string> takeBodies() {
        // This has to come before the lock: a handler that still needs the mutex could not finish,
        // and the wait would not end.
        HttpClient::instance().waitUntilIdle();
        const std::scoped_lock lock(m_mutex);
        return std::exchange(m_bodies, {});
    }

    /// Each as its command number and its parameters.
    std::vector<string> takeRequests() {
        std::vector<string> requests;
        for (const string& body : takeBodies()) {
            // A body that does not decode makes value() throw, which fails the test. An access
            // request without parameters comes out as "9{}".
            const auto request = local_server::decodeRequest(body, kKey).value();
            requests.push_back(std::to_string(static_cast<int>(request.command)) + json::Serialize(request.params));
        }
        return requests;
    }

    string url;

private:
    std::mutex m_mutex;
    std::deque<std::pair<int, string>> m_answers;
    std::vector<string> m_bodies;
    httplib::Server m_http;
    // Declared last so that it is destroyed first: the thread is joined while the server, the
    // queue and the mutex that it uses still exist.
    std::jthread m_thread;
};

// Records the serial and the verdict of each call in order, so that a missing, repeated or
// misdirected result shows up in a comparison of the whole list.
struct Listener final : hxNetworkListener {
    void connectResult(int serial, bool success, const string&, const string& tag, const json::Value&) override {
        results.emplace_back(serial, success);
        lastTag = tag;
    }

    std::vector<std::pair<int, bool>> results;
    string lastTag;
};

/// Only the managers that the client itself needs.
struct Managers {
    // The members are built in this order and destroyed in the reverse one, so the save record is
    // there before the other managers and outlives them.
    hxSave save;
    hxStringManager strings;
    hxNetwork network;
    hxLoginManager logins;
    hxQVLog eventLog;
};

// The owner decides how much of the game exists: the bare managers for tests of the client alone,
// or a whole hxGame for tests that need a scene or the end of the game. It is built before the
// constructor's body runs and destroyed after the destructor's body.
template <typename Owner>
class NetworkFixture : public EngineTest {
protected:
    NetworkFixture() {
        // Game requests and event logs go to the same server, so takeBodies() returns both kinds.
        // Tests that decode with takeRequests() must not have caused a log entry.
        settings().serverUrl = settings().logUrl = server.url;
        settings().scrambleKey = kKey;
        // The sheet has to be in place before initString() reads it.
        env.writeResource(getSheetPath("string"), encodeSheet(kTexts));
        hxStringManager::getInstance()->initString(0);
    }

    ~NetworkFixture() override {
        // Transfers are dropped first, while the listener, the managers and the server that they
        // may refer to are still alive.
        HttpClient::instance().cancelAll();
        Director::get().reset();
        hxEngineRoot::setGCMID("");
        DUNGEON_MAX_PLAY_COUNT = m_dungeonLimits;
        g_serverWorldPopulation = m_worldPopulation;
        g_syncServerTimeStamp = m_syncTime;
        g_syncDateData = m_syncDate;
    }

    static hxNetwork& network() { return *hxNetwork::getInstance(); }
    static hxGameProgressData& player() { return hxSave::getInstance()->getGameProgressDataRef(); }

    /// Lets the time pass and the transfers that this starts come back.
    void wait(long long milliseconds = 0) {
        env.clock.advanceMs(milliseconds);
        // The first step starts what has fallen due and the second delivers the replies that
        // arrived in between. Without the second one a result would show up one wait() too late.
        step();
        HttpClient::instance().waitUntilIdle();
        step();
    }

    /// Applies a reply of one record and returns the verdict.
    static bool apply(const string& params) {
        return network().handleResponse("1", encode(R"([{"params":)" + params + "}]"));
    }

    ScriptedServer server;
    FakeJavaRoot java;
    Owner owner;
    Listener listener;

private:
    // These copies are taken after the owner is built, since they are declared below it, and
    // before the constructor's body runs. The destructor writes them back.
    decltype(DUNGEON_MAX_PLAY_COUNT) m_dungeonLimits = DUNGEON_MAX_PLAY_COUNT;
    long long m_worldPopulation = g_serverWorldPopulation;
    long long m_syncTime = g_syncServerTimeStamp;
    hxDateData m_syncDate = g_syncDateData;
};

using Network = NetworkFixture<Managers>;
using NetworkInGame = NetworkFixture<hxGame>;

TEST_F(Network, RequestMatchesBytesMadeElsewhere) {
    player().userId = "u7";
    hxSave::getInstance()->setLanguage(1);
    hxEngineRoot::setVersion("1.2");
    // The user, the language and the version are pinned above because the body is compared byte
    // for byte. A change in the order of the fields, the scrambling or the escaping fails here
    // even if both ends of this program still agree.
    network().connect(NET_CMD_NICKNAME, {{"nickname", "Rotter"}}, kGameServer, nullptr, false);
    EXPECT_THAT(
        server.takeBodies(),
        ElementsAre("c=0&q=SxNfEQ5OFFQaA1BWT0YJB15WEAkFGRRCS1wTPQpkR1wSRAURSRkURxoDGkANDQYNXlBfVhYPFGVXTRUHEUYYSh"
                    "JHV11QWkRoUV1DWFJIRxBVQ0FaW1sUDRoIT1BBGQ%3d%3d"));
}

TEST_F(Network, FailedTransferIsRepeatedOnATimerUnderTheSameSerial) {
    // Three failures are queued for four attempts; the fourth meets the stand-by answer and
    // succeeds.
    for (int failure = 0; failure < 3; ++failure) {
        server.willAnswer(500);
    }
    EXPECT_EQ(network().connect(NET_CMD_ACCESS, &listener), 1);
    wait();
    for (int repeat = 0; repeat < 3; ++repeat) {
        // A repeat is due 200 ms after the failure. At 199 ms the server has seen just the
        // previous attempt, and the one further millisecond below sends the next.
        wait(199);
        EXPECT_THAT(server.takeRequests(), ElementsAre("9{}"));
        EXPECT_THAT(listener.results, IsEmpty());
        wait(1);
    }
    // The three failures stay hidden from the listener, and the one result carries the serial that
    // connect() returned at the start.
    EXPECT_THAT(listener.results, ElementsAre(Pair(1, true)));
    EXPECT_EQ(listener.lastTag, "9");
}

TEST_F(Network, ReplyIsAppliedThoughItsListenerHasDied) {
    server.willAnswer(200, encode(R"([{"params":{"server_cmd":2003,"nickname":"Late"}}])"));
    // The temporary pointer deletes the listener at the end of this statement, before the reply is
    // delivered. The client must neither call it nor drop the reply.
    network().connect(NET_CMD_ACCESS, std::make_unique<Listener>().get());
    wait();
    EXPECT_EQ(player().nickname, "Late");
}

TEST_F(Network, UnreadableRepliesFailQuietly) {
    // This record would change the user if it were read. Cut after 40 characters it is still
    // well-formed base64, so the failure has to come from the incomplete compressed data.
    const string whole = encode(R"([{"params":{"server_cmd":2003,"user_id":"new"}}])");
    // The two brackets put the text 2 bytes over the inflate limit, while the compressed body
    // stays small.
    const string bomb = encode("[" + string(kDefaultInflateLimit, ' ') + "]");
    // Each body fails at a different layer: the base64, the cut stream, the missing compression,
    // an object in place of a list, unfinished JSON, nesting 100,000 levels deep, and the size
    // limit. The failure is reported at once, without a repeat and without a box.
    for (const string& body : {string("<html>"), whole.substr(0, 40), base64Encode(scramble("[]", kKey)), encode("{}"),
                               encode("[{"), encode(string(100'000, '[')), bomb}) {
        server.willAnswer(200, body);
        const int serial = network().connect(NET_CMD_ACCESS, &listener);
        wait();
        EXPECT_THAT(std::exchange(listener.results, {}), ElementsAre(Pair(serial, false)));
    }
    EXPECT_THAT(java.boxes, IsEmpty());
    EXPECT_FALSE(hxSave::getInstance()->isExistSaveFile());
}

TEST_F(Network, EachRecordHasItsVerdictAndItsBox) {
    // A row without a box expects that none is shown. An error_str wins over the error_code beside
    // it: code 10003 alone gives the restart text, but with a string it gives "says". The string
    // "%n%s" must appear literally, so it may be passed as an argument but not used as a format.
    // Unknown commands and parameters that are no object count as successes.
    const struct {
        const char* params;
        bool success;
        const char* box = "";
        bool invalidNickname = false;
    } cases[] = {
        {R"({"ret":1003})", false, "Error: fatal"},
        {R"({"ret":1004})", false},
        {R"({"ret":1005})", true, "Note: taken", true},
        {R"({"ret":1006})", true, "Note: length", true},
        {R"({"ret":1007})", true, "Note: letters", true},
        {R"({"ret":1008})", true, "", true},
        {R"({"ret":1009})", false, "Note: refused"},
        {R"({"ret":0,"server_cmd":2000,"error_code":10000})", true},
        {R"({"server_cmd":2000,"error_str":"%n%s","error_code":10003})", false, "Error: says %n%s"},
        {R"({"server_cmd":2000,"error_code":10004})", false, "Error: quit 10004"},
        {R"({"server_cmd":2000,"error_code":10003})", false, "Error: restart 10003"},
        {R"({"server_cmd":2000,"error_code":10005,"user_id":"u"})", false, "Error: no user u"},
        {R"({"server_cmd":2000,"error_code":10006})", false},
        {R"({"server_cmd":2001,"time_stamp":"5"})", false},
        {R"({"server_cmd":2002,"save_data":"e2N1dA=="})", false},
        {R"({"server_cmd":2002,"save_data":[]})", false},
        {R"({"server_cmd":2004,"ranker_list":[]})", false},
        {R"({"server_cmd":2005,"exist":"true"})", false},
        {R"({"server_cmd":2005,"exist":"no"})", true},
        {R"({"server_cmd":2006,"stage_index":1,"dungeon_index":4,"score":0,"progress_level":1})", false},
        {R"({"server_cmd":2007,"stage_index":1,"dungeon_index":4,"score":0,"progress_level":1})", true},
        {R"({"server_cmd":2999})", true},
        {"[1]", true},
    };
    for (const auto& [params, success, box, invalidNickname] : cases) {
        SCOPED_TRACE(params);
        // Boxes pile up in the fake, and the check below reads the first one.
        java.boxes.clear();
        EXPECT_EQ(apply(params), success);
        EXPECT_EQ(java.boxes.empty() ? "" : java.boxes[0].title + ": " + java.boxes[0].text, box);
        // The flag is not cleared between rows, so the rows after the nickname errors also check
        // that a later reply resets it.
        EXPECT_EQ(g_invalidNickname, invalidNickname);
    }
    EXPECT_FALSE(hxSave::getInstance()->isExistSaveFile());
}

TEST_F(Network, ServerErrorTextIsBoundedByItsOwnSize) {
    apply(R"({"server_cmd":2000,"error_str":")" + string(12'000, 'x') + "\"}");
    ASSERT_EQ(java.boxes.size(), 1u);
    // The prefix of 5 characters and 10,234 letters make 10,239 characters; the remaining 1,766
    // letters are cut off.
    EXPECT_EQ(java.boxes[0].text, "says " + string(10'234, 'x'));
}

TEST_F(Network, RecordsAfterAFailedOneAreStillApplied) {
    // The first record fails, the second has no parameters, the third is fine, and the last fails
    // but still moves the user to a new id.
    EXPECT_FALSE(network().handleResponse("1", encode(R"([{"params":{"ret":1004,"gap":9}},{"cmd":1},
        {"params":{"gap":500}},{"params":{"server_cmd":2005,"exist":"true","new_user_id":"moved","gap":9}}])")));
    // The gap arrives in milliseconds and is averaged in seconds: 500 becomes 0.5. The gaps of 9
    // belong to failed records and must not count, or the average would differ.
    EXPECT_EQ(hxSave::getInstance()->getNetworkStaticsRef().averageServerGapSeconds, 0.5f);
    EXPECT_EQ(player().userId, "moved");
}

TEST_F(Network, UserInformationIsBoundedAndCannotBlankTheRecord) {
    player().userId = "mine";
    player().nickname = "Rotter";
    const json::Value before = player().makeJsonValue();
    // Values of the wrong type and an entry with an index out of range are skipped one by one, and
    // the reply still counts as a success.
    EXPECT_TRUE(apply(R"({"server_cmd":2003,"user_id":7,"nickname":null,"gift_list":3,"vendor_id":"",
        "DUNGEON_MAX_PLAY_COUNT":"x","dungeon_progress_info_list":[5,{"index":99}]})"));
    EXPECT_EQ(player().makeJsonValue(), before);
    EXPECT_FALSE(hxSave::getInstance()->isExistSaveFile());

    json::Array limits;
    for (int i = 0; i < 40; ++i) {
        limits.push_back(i);
    }
    apply(R"({"server_cmd":2003,"world_population":"7500000000","vendor_id":1,"DUNGEON_MAX_PLAY_COUNT":)" +
          json::Serialize(limits) + "}");
    // Of the 40 limits, 0 to 31 are taken and 32 to 39 are dropped. The population in the same
    // reply comes as text and does not fit in 32 bits.
    EXPECT_EQ(DUNGEON_MAX_PLAY_COUNT.back(), 31);
    EXPECT_THAT(server.takeBodies(), IsEmpty());

    // One less than the known population: the larger value is kept and the smaller one is logged
    // as an error.
    apply(R"({"server_cmd":2003,"world_population":"7499999999"})");
    EXPECT_EQ(g_serverWorldPopulation, 7'500'000'000);
    EXPECT_THAT(server.takeBodies(), ElementsAre("tag=&log=test-device;mine;ERROR;world_population;7499999999;0;0;1"));

    // A vendor id that differs from the client's own, which is 1, makes the client send its own
    // back. The equal id in the earlier reply caused no request.
    apply(R"({"server_cmd":2003,"vendor_id":2})");
    EXPECT_THAT(server.takeRequests(), ElementsAre(R"(12{"vendor_id":1})"));
}

TEST_F(Network, PushTokenIsUploadedOnceWhenKnownAndNew) {
    apply(R"({"server_cmd":2003,"push_token":"old"})");
    // No token is known at this first look after 5 seconds, so the client looks again 15 seconds
    // later: 14.5 is too early, and the further 0.5 sends it. The 100 seconds after that bring no
    // second upload.
    network().update(5.0f);
    hxEngineRoot::setGCMID("new");
    network().update(14.5f);
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    network().update(0.5f);
    network().update(100.0f);
    EXPECT_THAT(server.takeRequests(), ElementsAre(R"(12{"push_token":"new"})"));

    // A token that the server already has, or the word "fail", ends the search. The new token that
    // turns up afterwards is not sent, even after 100 seconds.
    for (const char* token : {"old", "fail"}) {
        apply(R"({"server_cmd":2003,"push_token":"old"})");
        hxEngineRoot::setGCMID(token);
        network().update(5.0f);
        hxEngineRoot::setGCMID("new");
        network().update(100.0f);
        EXPECT_THAT(server.takeRequests(), IsEmpty()) << token;
    }
}

TEST_F(Network, SendersBuildTheirRequests) {
    netChangeLoginType(kLoginGoogle, nullptr);
    EXPECT_THAT(server.takeRequests(), ElementsAre(R"(6{"login_id":"","login_type":-1})"));

    // The tutorial's bit is sent as decimal text, so 0x4000 becomes "16384". Called with true, the
    // function leaves the tutorial open in the save, and the three calls together make two
    // requests.
    netCheckAndSendCompleteTutorial(0x4000, true);
    EXPECT_FALSE(hxSave::getInstance()->isCompleteTutorial(0x4000));
    netCheckAndSendCompleteTutorial(0x4000, false);
    netCheckAndSendCompleteTutorial(0x4000, false);
    EXPECT_THAT(server.takeRequests(), ElementsAre(R"(15{"tutorial":"16384"})", R"(15{"tutorial":"16384"})"));
}

TEST_F(Network, EventsArePostedOneByOneAndOnlyOnce) {
    hxQVLog& log = *hxQVLog::getInstance();
    log.qvServerLog("", "dropped", "", 0);
    log.qvServerLog("ACCESS", "", "", 0);
    log.qvServerLog("ADS", "a&b", "c;d", -1, 2);
    log.sendServeLog();
    // The queue is empty after the first call, so this one must post nothing.
    log.sendServeLog();
    // Each event is a post of its own, and the order in which they arrive is not fixed. The user's
    // place in the line holds -1 as long as no user id is known.
    EXPECT_THAT(server.takeBodies(), testing::UnorderedElementsAre("tag=&log=test-device;-1;ACCESS;#;#;0;0;1",
                                                                   "tag=&log=test-device;-1;ADS;a&b;c;d;-1;2;1"));
}

TEST_F(Network, ANewLoginTypeIsReportedOnlyOnRequest) {
    // The last argument decides whether the server is told. With true the change goes out as
    // command 6, the same one that netChangeLoginType() sends.
    hxSave::getInstance()->setCurrentLoginType(kLoginGuest, false);
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    hxSave::getInstance()->setCurrentLoginType(kLoginGoogle, true);
    EXPECT_THAT(server.takeRequests(), ElementsAre(testing::StartsWith("6{")));
}

TEST_F(Network, GoodsForMoneyAndVideosGoToTheEventLog) {
    hxPurchase purchase;
    hxShopItem row;
    row.type = ShopItemType::None;
    row.googleplay_pid = "pack";
    row.param4 = "unity";
    // Cash logs the product id as a purchase and an ad logs param4 as a video. Hearts log nothing,
    // so with the transaction below there are three events in all.
    for (const ShopCurrency currency : {ShopCurrency::Cash, ShopCurrency::Ad, ShopCurrency::Heart}) {
        row.currency = currency;
        purchase.purchaseComplete(row);
    }
    purchase.completeTransaction("unasked", 1);
    EXPECT_THAT(server.takeBodies(),
                testing::UnorderedElementsAre(testing::EndsWith(";PURCHASE;buy_complete;pack;0;0;1"),
                                              testing::EndsWith(";ADS;see_complete;unity;0;0;1"),
                                              testing::EndsWith(";PURCHASE;completeTransaction;unasked;1;0;1")));
}

TEST_F(Network, SalesAreLoggedInThousandthsOfADollar) {
    env.writeResource(getSheetPath("shop"), encodeSheet("index,currency,product_price,type,buy_size,googleplay_pid\n"
                                                        "BEGIN\n1,cash,2.99,heart,45,nm.hearts_45\n"
                                                        "2,cash,4.99,heart,80,nm.hearts_80\n"
                                                        "3,cash,9.99,heart,165,nm.hearts_165\n"
                                                        "4,cash,19.99,heart,350,nm.hearts_350\n"
                                                        "5,cash,49.99,heart,900,nm.hearts_900\n"
                                                        "6,cash,99.99,heart,2000,nm.hearts_2000\nEND\n"));
    hxShop shop;
    shop.init();
    hxPurchase purchase;
    // Taken in double precision, 4.99, 9.99, 19.99 and 99.99 would log 4989, 9989, 19989 and 99989.
    const std::pair<const char*, int> sales[] = {{"nm.hearts_45", 2990},   {"nm.hearts_80", 4990},
                                                 {"nm.hearts_165", 9990},  {"nm.hearts_350", 19990},
                                                 {"nm.hearts_900", 49990}, {"nm.hearts_2000", 99990}};
    for (const auto& [product, milliDollars] : sales) {
        // The price is looked up by product id in the shop's sheet, which is why the sheet is
        // written before init(). A price of 2.99 is logged as 2990.
        purchase.purchaseSuccess(product);
        const string logged = ";PURCHASE;buy_success;" + string(product) + ";" + std::to_string(milliDollars) + ";";
        EXPECT_THAT(server.takeBodies(), testing::Contains(testing::HasSubstr(logged))) << product;
    }
}

TEST_F(Network, FirstStartAgainstTheLocalServer) {
    // The local server's clock stands still, which makes the synchronised time an exact number.
    const auto local = local_server::Server::start({env.storage.pathOf("server.db"), kKey, [] { return 1'457'222'370; },
                                                    [](const string& error) { ADD_FAILURE() << error; }});
    settings().serverUrl = local->url();
    // Checks that the listener got one success under the right serial, and empties the list for
    // the next command.
    const auto send = [this](int command, const json::Object& params) {
        const int serial = network().connect(command, params, kGameServer, &listener, false);
        wait();
        EXPECT_THAT(std::exchange(listener.results, {}), ElementsAre(Pair(serial, true))) << command;
    };

    send(NET_CMD_SERVER_INFO, {});
    EXPECT_EQ(g_syncServerTimeStamp, 1'457'222'370);
    // The fixed time is 30 seconds before a UTC midnight, on day 64 of the year counted from 0. A
    // date taken in a zone ahead of UTC would give 65.
    EXPECT_EQ(g_syncDateData.yday, 64);
    EXPECT_FALSE(hxSave::getInstance()->isExistSaveFile());

    send(NET_CMD_REQUEST_USER_ID, {{"device_uuid", FakeJavaRoot::kUuid}});
    EXPECT_FALSE(player().userId.empty());
    // Asking for the server's information leaves no save file, while receiving a user id writes
    // one.
    EXPECT_TRUE(hxSave::getInstance()->isExistSaveFile());
    EXPECT_TRUE(LAST_NOTICE_DATE.isSet());
    EXPECT_EQ(g_gift_size, 1);
    ASSERT_EQ(g_giftList.size(), 1u);
    EXPECT_EQ(g_giftList[0].gift_type, kGiftHeart);

    // The list is flat, with a ranking type followed by its score as text. It must be sent before
    // the ranking is asked for, since the next request reads back the 42.
    send(NET_CMD_RANKING_SCORE, {{"ranking_data_list", json::Array{kRankingHighestStage, "42"}}});
    send(NET_CMD_RANKING, {{"ranking_type", kRankingHighestStage}});
    EXPECT_EQ(g_rankingData[0]["user_id"].asString(), player().userId);
    EXPECT_EQ(g_myRankingData["score"].asString(), "42");
}

TEST_F(NetworkInGame, DeadServerEndsTheGameAfterFourAttempts) {
    // The temporary server is gone at the end of this statement, so nothing listens at the address
    // any more.
    settings().serverUrl = ScriptedServer().url;
    network().connect(NET_CMD_ACCESS, {}, kGameServer, &listener, true);
    for (int attempt = 0; attempt < 4; ++attempt) {
        // Checked before each wait, so the box may appear after the fourth wait at the earliest.
        EXPECT_THAT(java.boxes, IsEmpty());
        wait(200);
    }
    ASSERT_EQ(java.boxes.size(), 1u);
    EXPECT_EQ(java.boxes[0].text, "offline");
    // The listener hears nothing; the box takes over, and answering it ends the game.
    EXPECT_THAT(listener.results, IsEmpty());

    java.answer(0);
    step();
    EXPECT_TRUE(Director::get().isEndRequested());
}

TEST_F(NetworkInGame, EmptyBodyIsFatalAndReported) {
    // A reply with status 200 but no body is neither repeated like a failed transfer nor passed
    // over quietly like an unreadable one.
    server.willAnswer(200, "");
    network().connect(NET_CMD_ACCESS, &listener);
    wait();
    EXPECT_EQ(java.boxes.size(), 1u);
    EXPECT_THAT(listener.results, ElementsAre(Pair(1, false)));
    java.answer(0);
    step();
}

TEST_F(NetworkInGame, OnlyTheNewestExitBoxActs) {
    apply(R"({"ret":1003})");
    apply(R"({"server_cmd":2000,"error_code":10002})");
    // Box 0 was replaced by the second one, so its answer must no longer end the game. Box 1 still
    // does.
    java.answer(0);
    step();
    EXPECT_FALSE(Director::get().isEndRequested());
    java.answer(1);
    step();
    EXPECT_TRUE(Director::get().isEndRequested());
}

TEST_F(NetworkInGame, CloudCopyReplacesTheRecordWithoutABattle) {
    player().userId = "u7";
    player().nickname = "Cloud";
    // The copy is base64 over plain JSON, without scrambling or compression of its own; those are
    // added around the whole reply by apply(). It is taken before the rename so that the two
    // records differ.
    const string copy = base64Encode(json::Serialize(player().makeJsonValue()));
    player().nickname = "Local";
    EXPECT_TRUE(apply(R"({"server_cmd":2002,"save_data":")" + copy + "\"}"));
    EXPECT_EQ(player().nickname, "Cloud");
    EXPECT_TRUE(hxSave::getInstance()->isExistSaveFile());
}

TEST_F(NetworkInGame, ADungeonResultWithoutAPlayCountCountsNoPlays) {
    player().dungeonProgressData[4].playCount = 3;
    add<hxGameResult>(scene());
    EXPECT_TRUE(apply(R"({"server_cmd":2007,"stage_index":10004,"dungeon_index":4,"score":9,"progress_level":6})"));
    // The reply names no play count, and that sets the 3 from above to 0 instead of keeping it.
    EXPECT_EQ(player().dungeonProgressData[4].playCount, 0);
    EXPECT_EQ(player().dungeonProgressData[4].dungeonProgressLevel, 6);
}

TEST_F(NetworkInGame, ScoresTravelAsTexts) {
    // The first score does not fit in 32 bits and must arrive with all its digits. The pairs
    // become one flat list in the order given.
    netSendRankingScore({{kRankingTotalIntelligence, 12'345'678'901}, {kRankingConquestCount, 2}});
    EXPECT_THAT(server.takeRequests(), ElementsAre(R"(11{"nickname":"","ranking_data_list":[4,"12345678901",0,"2"]})"));
}

}  // namespace
