/*
 * Pins down the figures behind displayed amounts, along with small helpers for geometry and
 * chance. An amount is grouped into text by number_fmt, moved towards its target by
 * updateShowNumber, paced by isUpdateShowNumber and fitted by getPriceLabelScale. The GameMath
 * tests give exact inputs for crossings and angles, and a fixed seed for weighted picks.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/game_math.h"
#include "engine/lib.h"
#include "engine/ui/number_display.h"

using platform::Vec2;
using testing::ElementsAre;

namespace {

TEST(NumberDisplay, GroupsTheDigitsOfAmountsThatAreNotNegative) {
    const std::pair<long long, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {123456, "123,456"}, {7579436417, "7,579,436,417"}, {-5000, "-5000"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(number_fmt(value, ','), text);
    }
}

// Collects the value after each step until the target is reached. The limit cuts off long counts
// and ends one that would never arrive; a value already at its target gives an empty list.
template <class Number>
std::vector<Number> countFrom(Number shown, Number target, size_t mostSteps) {
    std::vector<Number> steps;
    while (shown != target && steps.size() < mostSteps) {
        updateShowNumber(shown, target);
        steps.push_back(shown);
    }
    return steps;
}

TEST(NumberDisplay, CountsInStepsThatShrinkWithTheGap) {
    // The gap of 1234 is closed by one step of 1000, two of 100, three of 10 and four of 1, so the
    // target is hit without overshooting.
    EXPECT_THAT(countFrom(0LL, 1234LL, 99), ElementsAre(1000, 1100, 1200, 1210, 1220, 1230, 1231, 1232, 1233, 1234));
    EXPECT_THAT(countFrom(100LL, 0LL, 3), ElementsAre(50, 40, 30));
    EXPECT_THAT(countFrom(0LL, 2'500'000LL, 2), ElementsAre(2'000'000, 2'100'000));
    // The same gap as above, but int values begin with steps of 100,000 where long long ones begin
    // with 2,000,000.
    EXPECT_THAT(countFrom(0, 2'500'000, 2), ElementsAre(100'000, 200'000));

    using Limits = std::numeric_limits<long long>;
    // The distance between these two does not fit into a long long, so a plain signed subtraction
    // would overflow.
    EXPECT_EQ(countFrom(Limits::min(), Limits::max(), 99).back(), Limits::max());
}

TEST(NumberDisplay, ALongFramePaysForSeveralTicks) {
    // The time carried over is kept outside the test, so it has to be reset first.
    initUpdateShowNumberTick();
    std::vector<bool> ticks;
    // The time adds up to 0.03, 0.06 and then 0.16. The long frame leaves enough for another tick,
    // which is paid out on the next call although no time has passed.
    for (const float dt : {0.03f, 0.03f, 0.1f, 0.0f, 0.0f}) {
        ticks.push_back(isUpdateShowNumber(dt));
    }
    EXPECT_THAT(ticks, ElementsAre(false, true, true, true, false));
}

TEST(GameMath, SegmentsCrossOnlyWithinTheirEnds) {
    Vec2 point{-1, -1};
    EXPECT_FALSE(lineOverlapPoint({0, 0}, {10, 0}, {0, 1}, {10, 1}, point));
    // The lines would meet at (5, 5), beyond the end of the short segment at (4, 4). The next call
    // swaps the segments, so both are checked for their ends.
    EXPECT_FALSE(lineOverlapPoint({0, 0}, {4, 4}, {0, 10}, {10, 0}, point));
    EXPECT_FALSE(lineOverlapPoint({0, 10}, {10, 0}, {0, 0}, {4, 4}, point));
    // A failed call leaves the output untouched.
    EXPECT_EQ(point, (Vec2{-1, -1}));
    EXPECT_TRUE(lineOverlapPoint({3.7f, -9}, {3.7f, 9}, {0, -2.2f}, {9, -2.2f}, point));
    // The exact crossing is (3.7, -2.2). Both coordinates are cut towards zero, so -2.2 becomes -2
    // and not -3.
    EXPECT_EQ(point, (Vec2{3, -2}));
}

TEST(GameMath, PicksFollowTheirWeights) {
    hxLib::initRandomSeed(1);
    int picks[3] = {};
    for (int i = 0; i < 2000; ++i) {
        ++picks[getRandomTypeInList({0.2f, 0.0f, 0.8f})];
    }
    // A weight of 0.2 over 2000 picks gives 400 on average. The fixed seed makes the count
    // repeatable.
    EXPECT_NEAR(picks[0], 400, 60);
    EXPECT_EQ(picks[1], 0);
    // An empty list gives 0, which looks the same as a pick of the first entry.
    EXPECT_EQ(getRandomTypeInList({}), 0);
}

TEST(NumberDisplay, ShrinksOnlyALabelThatDoesNotFit) {
    // Text that fits keeps its size and is not enlarged to fill the width.
    EXPECT_FLOAT_EQ(getPriceLabelScale("1,000", 90), 1);
    EXPECT_FLOAT_EQ(getPriceLabelScale("10,000,000", 85), 0.5f);
}

TEST(GameMath, AnglesRunClockwiseFromTheXAxis) {
    constexpr float kQuarter = 1.5707964f;
    // Seen from (1, 1), a point with a smaller y has a positive angle. The opposite direction
    // gives minus pi, not plus pi, and a point without any distance gives 0.
    const std::pair<Vec2, float> cases[] = {
        {{5, 1}, 0}, {{1, -3}, kQuarter}, {{1, 5}, -kQuarter}, {{-3, 1}, -2 * kQuarter}, {{1, 1}, 0}};
    for (const auto& [to, angle] : cases) {
        EXPECT_NEAR(getAngleRad({1, 1}, to), angle, 1e-5) << to.x << ", " << to.y;
    }
}

}  // namespace
