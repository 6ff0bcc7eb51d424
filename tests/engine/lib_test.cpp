/*
 * Pins the helpers of hxLib to exact results: the random stream, sleeping, splitting, text cleanup
 * and compression. The stream is held against the C library's lrand48 by seeding both alike and
 * drawing in step, so a draw taken or skipped at the wrong moment shifts the values after it.
 * ManualClock supplies the time for seeds and sleeps, so no test has to wait.
 */
#include "engine/lib.h"

#include <gmock/gmock.h>

#include <climits>
#include <cstdlib>
#include <set>

#include "platform/base/clock.h"
#include "platform/base/seed.h"
#include "support/captured_log.h"

using testing::ElementsAre;
using Fields = std::vector<std::string>;

namespace {

TEST(Random, FollowsTheStandardStreamAndSkipsCertainDraws) {
    hxLib::initRandomSeed(1234);
    // hxLib keeps a stream of its own; if both shared one, each draw would disturb the other.
    srand48(1234);
    for (int i = 0; i < 100; ++i) {
        // Equal bounds and a probability of zero leave nothing to chance, so neither may use up a
        // draw.
        EXPECT_EQ(hxLib::nextRandom(-5, -5), -5);
        EXPECT_FALSE(hxLib::isMatchProbability(0));
        ASSERT_EQ(hxLib::nextRandom(10, 1009), 10 + static_cast<int>(lrand48() / 2147483647.0 * 1000));
    }
}

TEST(Random, SeedsWithTheWallClockSecondsUnlessTheSeedsAreFixed) {
    platform::ManualClock clock(1'710'504'000'999);
    EXPECT_EQ(hxLib::initRandomSeed(), 1'710'504'000u);
    srand48(1'710'504'000);
    for (int i = 0; i < 20; ++i) {
        ASSERT_EQ(hxLib::nextRandom(0, 999), static_cast<int>(lrand48() / 2147483647.0 * 1000));
    }

    // The fixed seeds last only for one call, so each call starts the series from its beginning.
    // The first seed gets its own variable because the order in which arguments are evaluated is
    // not defined.
    const auto fixedSeries = [] {
        const platform::FixedSeeds seeds(7);
        const unsigned first = hxLib::initRandomSeed();
        return std::pair(first, hxLib::initRandomSeed());
    };
    const std::pair<unsigned, unsigned> series = fixedSeries();
    EXPECT_EQ(fixedSeries(), series);
    EXPECT_NE(series.first, series.second);
    EXPECT_NE(series.first, 1'710'504'000u);

    // One more millisecond completes the second, and the seed moves on by one.
    clock.advanceMs(1);
    EXPECT_EQ(hxLib::initRandomSeed(), 1'710'504'001u);
}

TEST(Sleep, CountsMicroseconds) {
    platform::ManualClock clock(0);
    const long long start = platform::Clock::steadyMs();
    // The milliseconds passed in all after each sleep.
    const std::pair<float, long long> sleeps[] = {{0.6f, 0}, {0.6f, 1}, {0.6f, 1}, {0.6f, 2}, {-5.0f, 2}, {2.5f, 4}};
    for (const auto& [ms, passed] : sleeps) {
        hxSleepMs(ms);
        EXPECT_EQ(platform::Clock::steadyMs() - start, passed) << ms;
    }
}

TEST(Random, ReachesBothBoundsAndNothingElse) {
    hxLib::initRandomSeed(1);
    // Gathers the distinct results of 500 draws; the set sorts them for ElementsAre.
    const auto outcomes = [](auto draw) {
        std::set<int> seen;
        for (int i = 0; i < 500; ++i) {
            seen.insert(draw());
        }
        return seen;
    };
    EXPECT_THAT(outcomes([] { return hxLib::nextRandom(3, 1); }), ElementsAre(1, 2, 3));
    // A negative bound counts as 0 here, although equal bounds are returned as they are, even when
    // negative.
    EXPECT_THAT(outcomes([] { return hxLib::nextRandom(-5, 1); }), ElementsAre(0, 1));
    EXPECT_THAT(outcomes([] { return hxLib::nextRandom(-5, -3); }), ElementsAre(0));
    // The number of values in this range is one more than an int can hold.
    EXPECT_THAT(outcomes([] { return hxLib::nextRandom(0, INT_MAX) > 0; }), ElementsAre(true));
    // The factor turns 3 into 1.5, and the draw gives the whole numbers on either side.
    EXPECT_THAT(outcomes([] { return hxLib::nextRandom(3, 3, 0.5f); }), ElementsAre(1, 2));
    EXPECT_THAT(outcomes([] { return hxLib::isMatchProbability(100); }), ElementsAre(true));
    EXPECT_THAT(outcomes([] { return hxLib::isMatchProbabilityFloat(0); }), ElementsAre(false));
    EXPECT_THAT(outcomes(hxLib::getRandomSign), ElementsAre(-1, 1));
}

TEST(Splitting, KeepsEmptyFields) {
    EXPECT_EQ(hxLib::Tokenize("a,b,,c", ","), (Fields{"a", "b", "", "c"}));
    // A separator at the end leaves an empty last field, while empty text has no fields at all.
    EXPECT_EQ(hxLib::Tokenize("a,", ","), (Fields{"a", ""}));
    EXPECT_EQ(hxLib::Tokenize("", ","), Fields{});
    // Each character of the second argument separates. Spaces around a field are removed, but tabs
    // stay.
    EXPECT_EQ(hxLib::Tokenize(" a ; b\t,  ", ",;"), (Fields{"a", "b\t", ""}));
    EXPECT_EQ(hxLib::Tokenize(" a , b", ",", false), (Fields{" a ", " b"}));
}

TEST(Splitting, QuotedFieldsKeepTheirCommas) {
    // Commas within quotes do not split, and an ampersand is turned into a comma.
    EXPECT_EQ(hxLib::getStringList(R"(1,"a, b",c&d,"end")"), (Fields{"1", "a, b", "c,d", "end"}));
    EXPECT_EQ(hxLib::getStringList(R"(say ""hi)"), Fields{"say \"hi"});
}

TEST(Lib, CleansUpTexts) {
    // The inserted text is not searched again, or this would never end.
    EXPECT_EQ(hxLib::replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(hxLib::replace("aaa", "", "b"), "aaa");
    char padded[] = "  a b\t ";
    char blank[] = "   ";
    EXPECT_STREQ(hxLib::trim(padded), "a b\t");
    EXPECT_STREQ(hxLib::trim(blank), "");
    // Decoding stops at the first character outside the alphabet, so only the leading "Zm9v"
    // counts.
    EXPECT_EQ(hxLib::base64_decode("Zm9vZ!Zm9v"), "foo");
}

TEST(Lib, CompressionFailuresAreLogged) {
    const CapturedLog log;
    EXPECT_EQ(decompress_string(compress_string("brains", 9)), "brains");
    // zlib accepts levels up to 9, so the setup fails and the result is empty.
    EXPECT_EQ(compress_string("brains", 42), "");
    EXPECT_EQ(decompress_string("brains"), "");
    EXPECT_THAT(log.errors(), ElementsAre("deflateInit failed while compressing.",
                                          "Exception during zlib decompression: (-3) incorrect header check"));
}

}  // namespace
