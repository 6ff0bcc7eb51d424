/*
 * Checks how a number of seconds is written as text for different displays. The unit texts come
 * from a string sheet that is written and loaded first, and the display functions find them
 * without being handed the string manager.
 */
#include "engine/ui/time_display.h"

#include <gtest/gtest.h>

#include "data/sheet_file.h"
#include "data/string_manager.h"
#include "support/test_environment.h"

TEST(TimeDisplay, ShowsTheLargestUnits) {
    TestEnvironment environment;
    environment.writeResource(getSheetPath("string"), encodeSheet("BEGIN\nmsg_time_day,%dd\nmsg_time_hour,%dh\n"
                                                                  "msg_time_minute,%dm\nmsg_time_second,%ds\nEND\n"));
    hxStringManager strings;
    strings.initString(0);

    struct Case {
        int seconds;
        const char *small, *buff, *gift;
    };
    // The small form joins the two largest units but leaves out a zero: 3659 is 1h 0m 59s and
    // gives "1h". From ten days on the hours are dropped. The buff form stops at minutes, so 7199
    // / 60 gives "119m", and the gift form keeps just the largest unit.
    const Case cases[] = {
        {-1, "0", "-1s", "0"},           {0, "0s", "0s", "0s"},        {59, "59s", "59s", "59s"},
        {61, "1m 1s", "1m", "1m"},       {120, "2m", "2m", "2m"},      {3659, "1h", "60m", "1h"},
        {7199, "1h 59m", "119m", "1h"},  {86400, "1d", "1440m", "1d"}, {781200, "9d 1h", "13020m", "9d"},
        {867600, "10d", "14460m", "10d"}};
    for (const Case& expected : cases) {
        EXPECT_EQ(getSmallTimeString(expected.seconds), expected.small);
        EXPECT_EQ(getSmallTimeStringForBuff(expected.seconds), expected.buff);
        EXPECT_EQ(getTimeStringForGift(expected.seconds), expected.gift);
    }
    // Minutes are not carried into hours here: 3725 = 62 * 60 + 5.
    EXPECT_EQ(getTimeStringMS(3725, ':'), "62:05");
    EXPECT_EQ(getTimeStringHM(3725, '.'), "01.02");
}

TEST(TimeDisplay, AUnitTextHoldsWhatA1024ByteBufferHolds) {
    TestEnvironment environment;
    environment.writeResource(getSheetPath("string"),
                              encodeSheet("BEGIN\nmsg_time_second," + std::string(2'000, 's') + "%d\nEND\n"));
    hxStringManager strings;
    strings.initString(0);
    // The text is cut before it reaches the number, leaving one byte of 1024 for the terminator.
    EXPECT_EQ(getSmallTimeString(5), std::string(1'023, 's'));
    EXPECT_EQ(getTimeStringForGift(5), std::string(1'023, 's'));
}
