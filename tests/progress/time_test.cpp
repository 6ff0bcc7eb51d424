/*
 * Checks the calendar arithmetic, the time stamps and what hangs on them: dungeon resets and the
 * waiting time between videos. The Calendar tests work on dates parsed from text alone. The
 * TimeTest ones move env.clock by hand and call initNMDateData to tie a server second count and
 * date to it, so the order of synchronising, advancing and taking a stamp decides each result.
 */
#include <cstdlib>
#include <ctime>

#include "data/dungeon_data.h"
#include "progress/dungeon_progress_data.h"
#include "progress/progress_test.h"

namespace {

using TimeTest = ProgressTest;

TEST(Calendar, AddingSecondsCarriesIntoEveryField) {
    const struct {
        // The fields are year, month, day, day of the year from zero, hour, minute and second. The
        // expected dates keep the day of the year they started with, even across New Year.
        const char* from;
        int seconds;
        const char* to;
    } cases[] = {
        {"2015-12-31-364-23-59-30", 90, "2016-1-1-364-0-1-0"},
        {"2016-2-1-31-0-0-0", 29 * kSecondsPerDay, "2016-3-1-31-0-0-0"},
        {"2015-2-1-31-0-0-0", 29 * kSecondsPerDay, "2015-3-2-31-0-0-0"},
        {"1900-2-28-58-12-0-0", kSecondsPerDay, "1900-3-1-58-12-0-0"},
        {"2000-2-28-58-12-0-0", kSecondsPerDay + 3661, "2000-2-29-58-13-1-1"},
    };
    for (const auto& [from, seconds, to] : cases) {
        hxDateData date = getCurrentDateByString(from);
        date.addSeconds(seconds);
        EXPECT_EQ(date, getCurrentDateByString(to)) << from;
    }
}

TEST(Calendar, GapGoesByDayOfTheYear) {
    const hxDateData date = getCurrentDateByString("2016-3-5-64-23-59-30");
    EXPECT_EQ(date, (hxDateData{2016, 3, 64, 5, 23, 59, 30.0f}));
    // Both dates are day 64, so month and day do not matter and the gap is one year of 365 *
    // 86,400 seconds, although 2016 is a leap year.
    EXPECT_EQ(getCurrentDateByString("2017-9-9-64-23-59-30").getSecondsGap(date), 31'536'000);
    // The argument is subtracted from the object: 22:58:20 is 1 h 1 min 10 s before 23:59:30.
    EXPECT_EQ(getCurrentDateByString("2016-3-5-64-22-58-20").getSecondsGap(date), -3670);
    EXPECT_EQ(date.getSecondsGap(getCurrentDateByString("")), -1);
}

TEST(Calendar, FollowsTheDevicesTimeZone) {
    const struct {
        const char* zone;
        // The standard offset alone, east positive, while the TZ text counts west as positive:
        // "KST-9" is nine hours ahead.
        int offsetHours;
        const char* utc;
        const char* local;
    } cases[] = {
        {"KST-9", 9, "2015-12-31-364-20-30-5", "2016-1-1-0-5-30-5"},
        // Summer time adds its hour to the standard offset.
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1, "2016-7-1-182-12-0-0", "2016-7-1-182-14-0-0"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1, "2016-1-1-0-12-0-0", "2016-1-1-0-13-0-0"},
        {"EST5EDT,M3.2.0,M11.1.0", -5, "2016-7-1-182-2-0-0", "2016-6-30-181-22-0-0"},
    };
    for (const auto& [zone, offsetHours, utc, local] : cases) {
        // There is no tzset here, so the functions under test have to pick up the new zone
        // themselves.
        setenv("TZ", zone, 1);
        EXPECT_EQ(getGMTOFF(), offsetHours * kSecondsPerHour) << zone;
        EXPECT_EQ(getUTCDayToLocalDay(getCurrentDateByString(utc)), getCurrentDateByString(local)) << zone << utc;
    }
    // TZ belongs to the whole process; without this the last zone would stay in force for later
    // tests.
    unsetenv("TZ");
    tzset();
}

TEST_F(TimeTest, SettingTheDeviceClockIsUndoneByTheNextSynchronisation) {
    initNMDateData(1000, "2016-4-9-99-22-58-30");
    env.clock.advanceMs(90'500);
    const hxNMTimeStamp stamp = getNMTimeStamp();
    // 90.5 seconds after 22:58:30; the half second does not show in the date.
    EXPECT_EQ(stamp.getRealDateData(), getCurrentDateByString("2016-4-9-99-23-0-0"));

    // Stands for a changed device clock: it jumps by 1,000,000 seconds while the server counts
    // only a few.
    env.clock.advanceMs(1'000'000'000);
    initNMDateData(1100, "2016-4-10-100-1-30-0");
    env.clock.advanceMs(2000);
    // The server time is now 1102 and the stamp was taken at 1090.5, so 11.5 seconds are cut to
    // 11.
    EXPECT_EQ(stamp.getPassSeconds(), 11);
    // 25.5 hours from the midnight that began the stamp's day to 1:30:00 on the next. The two
    // seconds since the synchronisation are not in it.
    EXPECT_EQ(stamp.getPassSecondsAfterUTC0(), 91'800);
}

TEST_F(TimeTest, WithoutAServerOnlyDeviceTimePasses) {
    const hxNMTimeStamp stamp = getNMTimeStamp();
    env.clock.advanceMs(5999);
    EXPECT_EQ(stamp.getPassSeconds(), 5);
    EXPECT_EQ(stamp.getPassSecondsAfterUTC0(), -1);
    EXPECT_EQ(hxNMTimeStamp().getPassSeconds(), -1);
    EXPECT_FALSE(hxNMTimeStamp().getRealDateData().isSet());
}

TEST_F(TimeTest, DungeonsResetAtTheServersMidnight) {
    constexpr int kDaily = 0;
    constexpr int kServerRun = 4;
    for (int type : {kDaily, kServerRun})
        progress().updateDungeonProgressInfo(type, 0, 1, 6);

    // The first synchronisation only gives the stamps a date.
    initNMDateData(1000, "2016-4-9-99-23-50-0");
    save().resetDungeonPlayCount();
    EXPECT_EQ(progress().getRemainEnterDungeonCount(kDaily), 0);
    // With the file gone, isExistSaveFile tells whether the next reset check has saved anything.
    std::filesystem::remove(pathOf("gp.hx"));

    initNMDateData(1599, "2016-4-9-99-23-59-59");
    save().resetDungeonPlayCount();
    EXPECT_FALSE(save().isExistSaveFile());

    initNMDateData(1600, "2016-4-10-100-0-0-0");
    save().resetDungeonPlayCount();
    // Loading again proves that the reset was written to the file and not only made in memory.
    ASSERT_TRUE(restart());
    EXPECT_EQ(progress().getRemainEnterDungeonCount(kDaily), 1);
    EXPECT_EQ(progress().dungeonProgressData[kDaily].dungeonProgressLevel, 1);
    EXPECT_EQ(progress().getRemainEnterDungeonCount(kServerRun), 0);
}

TEST_F(TimeTest, EachResetKindHasItsOwnPeriod) {
    // The last reset was late on day 99; every period counts from that day's midnight.
    initNMDateData(1000, "2016-4-9-99-23-50-0");
    // Taken ten minutes before midnight: the weekly reset on day 106 comes little more than six
    // days later, which tells counting from midnight apart from counting from the stamp.
    const hxNMTimeStamp lastReset = getNMTimeStamp();
    const struct {
        DungeonReset kind;
        const char* checkedAt;
        bool resets;
    } cases[] = {
        {DungeonReset::Daily, "2016-4-9-99-23-59-59", false}, {DungeonReset::Daily, "2016-4-10-100-0-0-0", true},
        {DungeonReset::Weekly, "2016-4-10-100-0-0-0", false}, {DungeonReset::Weekly, "2016-4-15-105-23-59-59", false},
        {DungeonReset::Weekly, "2016-4-16-106-0-0-0", true},  {DungeonReset::Never, "2017-4-16-106-0-0-0", false},
    };
    for (const auto& [kind, checkedAt, resets] : cases) {
        hxDungeonData dungeon = getDungeonData(0);
        dungeon.resetKind = kind;
        hxDungeonProgressData record;
        record.playCount = 3;
        record.dungeonProgressLevel = 4;
        record.lastResetTime = lastReset;

        initNMDateData(2000, checkedAt);
        // A second past 23:59:59 would be the next day, yet those cases expect no reset: the check
        // goes by the date of the last synchronisation.
        env.clock.advanceMs(1000);
        // Starts as the opposite of the expected answer, so resetDungeon has to write the flag in
        // both cases.
        bool changed = !resets;
        record.resetDungeon(dungeon, changed);
        EXPECT_EQ(changed, resets) << checkedAt;
        EXPECT_EQ(record.playCount, resets ? 0 : 3) << checkedAt;
        EXPECT_EQ(record.dungeonProgressLevel, resets ? 1 : 4) << checkedAt;
        EXPECT_EQ(record.lastResetTime, resets ? getNMTimeStamp() : lastReset) << checkedAt;
    }
}

TEST_F(TimeTest, AWeeklyDungeonWithoutADateOnlyGetsOne) {
    hxDungeonData weekly = getDungeonData(0);
    weekly.resetKind = DungeonReset::Weekly;
    hxDungeonProgressData record;
    record.playCount = 3;
    record.dungeonProgressLevel = 4;

    initNMDateData(1000, "2016-4-9-99-23-50-0");
    bool changed = false;
    record.resetDungeon(weekly, changed);
    // Getting the date counts as a change although nothing is reset.
    EXPECT_TRUE(changed);
    EXPECT_EQ(record.lastResetTime, getNMTimeStamp());
    EXPECT_EQ(record.playCount, 3);
    EXPECT_EQ(record.dungeonProgressLevel, 4);
}

TEST_F(TimeTest, VideosCoolDown) {
    constexpr int kRow = 200;
    EXPECT_TRUE(progress().isCanViewAd(kRow));
    progress().setViewAd(kRow);
    env.clock.advanceMs(599'000);
    // The row waits 600 seconds, so after 599 one is left.
    EXPECT_EQ(progress().getAdViewRemainTime(kRow), 1);
    EXPECT_FALSE(progress().isCanViewAd(kRow));
    env.clock.advanceMs(1000);
    EXPECT_TRUE(progress().isCanViewAd(kRow));

    progress().setViewAd(kRow);
    // Row 200 and rows 1000 to 1010 make twelve records. Row 1011 is the thirteenth and is not
    // kept, and no earlier record gives way to it.
    for (int row = 1000; row < 1012; ++row)
        progress().setViewAd(row);
    EXPECT_EQ(progress().getPassTimeAfterViewAd(1010), 0);
    EXPECT_EQ(progress().getPassTimeAfterViewAd(1011), -1);
    EXPECT_EQ(progress().getAdViewRemainTime(kRow), 600);
}

}  // namespace
