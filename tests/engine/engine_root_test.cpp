/*
 * Checks the engine root and the helpers tied to it: stored user values, random seeding, window
 * scales, draw order, message boxes and device data. Tests on the fixture share its root, while
 * the seed tests construct their own, since construction is what seeds the stream. For boxes and
 * device data, FakeJavaRoot stands in as the host: it records what the root sends and plays back
 * answers, which reach a listener on the next step.
 */
#include "engine/draw_order.h"
#include "engine/lib.h"
#include "engine/settings.h"
#include "platform/base/clock.h"
#include "platform/base/seed.h"
#include "support/engine_test.h"
#include "support/fake_java_root.h"

namespace {

using EngineRootTest = EngineTest;

TEST_F(EngineRootTest, AUserValueKeepsWhatItsKeyFirstHeld) {
    int first = 0, second = 0;
    root.setUserValue("set", &first);
    root.setUserValue("set", &second);
    EXPECT_EQ(root.getUservalue("set"), &first);

    // Asking for an unknown key already claims it with a null value, so the set that follows
    // changes nothing.
    EXPECT_EQ(root.getUservalue("asked"), nullptr);
    root.setUserValue("asked", &first);
    EXPECT_EQ(root.getUservalue("asked"), nullptr);
}

TEST_F(EngineRootTest, ADestroyedBoxListenerIsForgotten) {
    struct Listener : hxEnginePopupListener {
        void clickPopupWindow(void*, int) override {}
    };
    {
        Listener listener;
        root.setUserValue("qmb:1", &listener);
        EXPECT_EQ(root.getUservalue("qmb:1"), static_cast<hxEnginePopupListener*>(&listener));
    }
    // The listener takes itself out of the root when it is destroyed, so a late answer cannot be
    // sent to a dead object.
    EXPECT_EQ(root.getUservalue("qmb:1"), nullptr);
}

// Ten draws serve as the fingerprint of a seed. They use up the shared stream, so it has to be
// seeded anew before each comparison.
std::vector<int> firstDraws() {
    std::vector<int> draws;
    for (int i = 0; i < 10; ++i) {
        draws.push_back(hxLib::nextRandom(0, 1'000'000));
    }
    return draws;
}

TEST(EngineRootSeed, TheRootSeedsTheStreamWithTheWallClockSeconds) {
    // The clock counts milliseconds, and the extra 500 are dropped from the seed.
    const platform::ManualClock clock(1'710'504'000'500);
    std::vector<int> afterTheRoot;
    {
        // Seeds with something else first, so that the expected draws can only come from the
        // root's constructor.
        hxLib::initRandomSeed(1);
        const hxEngineRoot root;
        afterTheRoot = firstDraws();
    }
    hxLib::initRandomSeed(1'710'504'000u);
    EXPECT_EQ(afterTheRoot, firstDraws());
}

TEST(EngineRootSeed, UnderFixedSeedsTheRootDrawsItsOwnSeedAndThenTheHelpersOne) {
    std::vector<int> afterTheRoot;
    std::uint32_t seedAfterTheRoot = 0;
    {
        const platform::FixedSeeds seeds(7);
        const hxEngineRoot root;
        afterTheRoot = firstDraws();
        seedAfterTheRoot = platform::clockSeed();
    }
    // Starts the same series again: the first seed is the one the root takes for itself, and the
    // second is the one its stream ends up with.
    const platform::FixedSeeds seeds(7);
    const std::uint32_t rootsOwn = platform::clockSeed();
    const std::uint32_t helpers = platform::clockSeed();
    hxLib::initRandomSeed(helpers);
    EXPECT_NE(rootsOwn, helpers);
    EXPECT_EQ(afterTheRoot, firstDraws());
    // The third seed matches the one drawn after the root, so the root took exactly two.
    EXPECT_EQ(platform::clockSeed(), seedAfterTheRoot);
}

TEST_F(EngineRootTest, ScalesFollowTheWindow) {
    platform::Director::get().setWindowSize({720, 1280});
    initAppSizeInfo();
    // The scales are 720 / 640 and 1280 / 960. The default scale uses the smaller one for both
    // axes, which keeps proportions.
    EXPECT_EQ(g_fillScale, (CVector2<float>{1.125f, 1.3333334f}));
    EXPECT_EQ(g_defaultScale, (CVector2<float>{1.125f, 1.125f}));
    // 30 * 1.125 is 33.75, and the fraction is cut off.
    EXPECT_EQ(getTextureFontSize(30), 33);
}

TEST(DrawOrder, MovesInTheStepsOfSinglePrecision) {
    const int origin = getNpcDrawPriority({0, 0});
    // Between 2^27 and 2^28 neighbouring floats lie 16 apart. A shift of 10 is therefore rounded
    // to 16 and cannot be told from a shift of 16.
    EXPECT_EQ(origin, 230982784);
    EXPECT_EQ(getNpcDrawPriority({10, 0}), origin - 16);
    EXPECT_EQ(getNpcDrawPriority({16, 0}), origin - 16);
    EXPECT_EQ(getNpcDrawPriority({0, 1}), origin - 10240);
    EXPECT_EQ(getCloudZOrder({10, 0}), 200010016);
    EXPECT_EQ(getCloudZOrder({0, 1}), 200010000 - 1024);
}

TEST_F(EngineRootTest, BoxesReachTheHostWithTheirLineBreaksAndEachAnswerItsOwnListener) {
    struct Listener : hxEnginePopupListener {
        void clickPopupWindow(void* boxId, int button) override { answers.emplace_back(boxId, button); }
        std::vector<std::pair<void*, int>> answers;
    };
    FakeJavaRoot host;
    Listener asker, bystander;
    // Each bar becomes a line break, so two in a row leave an empty line.
    root.addMessageBox("Title", "A|B||D", "Fine", &bystander);
    void* question = root.showQuestionMessageBox("Title", "Sure?", &asker);
    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes[0].text, "A\nB\n\nD");
    EXPECT_EQ(host.boxes[0].button2, "");
    // The short form of the call names no buttons and gets default labels.
    EXPECT_EQ(host.boxes[1].button2, "NO");

    // Only the second box is answered, so the listener of the first must hear nothing.
    FakeJavaRoot::answer(1, 1);
    step();
    EXPECT_EQ(asker.answers, (std::vector<std::pair<void*, int>>{{question, 1}}));
    EXPECT_TRUE(bystander.answers.empty());
}

TEST_F(EngineRootTest, TheDeviceIsKnownByWhatTheHostSays) {
    FakeJavaRoot host;
    host.define("getDeviceModel", [] { return std::string("M"); });
    host.define("getDeviceName", [] { return std::string("N"); });
    host.define("getDeviceID", [] { return std::string("I"); });
    std::string info;
    root.getDeviceInfo(info);
    EXPECT_EQ(info, "M/N/I");

    EXPECT_FALSE(root.isDevDevice());
    // The list is matched against the host's UUID, not against the "I" that getDeviceID returns.
    settings().developerDeviceIds = {"other", FakeJavaRoot::kUuid};
    EXPECT_TRUE(root.isDevDevice());
    // The settings outlive the test, and the next one must not run as a developer device.
    settings().developerDeviceIds.clear();
}

}  // namespace
