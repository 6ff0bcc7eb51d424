/*
 * Checks how gift records from the server are read and sorted, and how response times and server
 * gaps are summed up, without a network or a game.
 */
#include <gmock/gmock.h>

#include "json/json.h"
#include "online/gift_data.h"
#include "online/network_statics_data.h"

namespace {

TEST(GiftList, IsReadFromTheServersRecordsAndSortedWithTiesReversed) {
    // The record without a db_key and the bare 7 are skipped. The time 10.9 is cut to 10 and so
    // ties with b; c came later and therefore goes first.
    parseGiftListFromServer(json::Deserialize(R"([
        {"db_key":"a","reg_after":30}, {"db_key":"b","reg_after":10}, {"reg_after":1}, 7,
        {"db_key":"c","sender_user_id":"u","nickname":"n","msg":"m","gift_type":5,"gift_amount":3,"expire":60,
         "reg_after":10.9},
        {"db_key":"d","reg_after":20}])"));
    sortGiftList(g_giftList);

    std::string order;
    for (const hxGiftData& gift : g_giftList) {
        order += gift.db_key;
    }
    ASSERT_EQ(order, "cbda");
    EXPECT_THAT(g_giftList[0], testing::FieldsAre("c", "u", "n", "m", 5, 3, 60, 10.0f));

    // Anything but a list empties the gifts read before.
    parseGiftListFromServer("no list");
    EXPECT_TRUE(g_giftList.empty());
}

TEST(NetworkStatistics, KeepsExtremesAndAverages) {
    hxNetworkStaticsData statistics;
    for (const long ms : {120, 40, 201}) {
        statistics.addResponseTime(ms);
    }
    statistics.addServerGap(500);
    statistics.addServerGap(1500);
    EXPECT_EQ(statistics.shortestResponseMs, 40);
    EXPECT_EQ(statistics.longestResponseMs, 201);
    // The sum of 361 over three samples is 120.33, kept as 120.
    EXPECT_EQ(statistics.averageResponseMs, 120);
    EXPECT_EQ(statistics.averageServerGapSeconds, 1.0f);

    statistics.initStatics();
    // Here -1 means that there is no sample yet, so the first one must replace it.
    EXPECT_EQ(statistics.shortestResponseMs, -1);
    EXPECT_EQ(statistics.longestResponseMs, -1);
}

}  // namespace
