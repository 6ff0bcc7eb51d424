/*
 * Checks figures at three depths. Motion texts are parsed and asked for single poses, a rig is
 * posed and judged by the bounds of its rendered ink, and a whole zombie is packed through the
 * fixture. The last test runs addFigures on the shipped content and follows each state of a unit
 * to the animation it names.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "packer/figures/motion.h"
#include "packer/figures/rig.h"
#include "packer/picture.h"
#include "workbench.h"

namespace packer {
namespace {

using ::testing::HasSubstr;

Motion motionOf(const std::string& text, const std::string& names) {
    Diagnostics diagnostics;
    MotionLibrary library;
    library.read(text, "motions.txt", diagnostics);
    EXPECT_FALSE(diagnostics.failed());
    return library.find(names).value();
}

TEST(Motion, SpreadsValuesOverTheFramesAndBlends) {
    const std::string text =
        "motion swing 4 10 loop\n arm turn -20 20 # a pendulum\n"
        "motion raise 5 12 once\n arm turn 0 40\n arm scale 2\n"
        "motion shrink 2 1 loop\n arm turn 1\n arm wide 0.25\n";

    // The two values split the four frames evenly, -20 at frame 0 and 20 at frame 2, and a looping
    // motion heads back to its first value, which gives 0 at frames 1 and 3.
    const double pendulum[] = {-20, 0, 20, 0};
    for (int frame = 0; frame < 4; ++frame) {
        EXPECT_NEAR(motionOf(text, "swing").poseOf("arm", frame).turn, pendulum[frame], 1e-9);
    }

    const Motion blend = motionOf(text, "raise+shrink");
    EXPECT_EQ(blend.frames, 5);
    EXPECT_FALSE(blend.loops);
    // A motion played once reaches its last value on its last frame, so raise turns 0, 10, 20, 30,
    // 40 over its 5 frames. Blending adds the turns, 10 + 1 here, and multiplies the scales: 2 *
    // 0.25 makes wide 0.5 while tall stays 2.
    EXPECT_DOUBLE_EQ(blend.poseOf("arm", 1).turn, 11);
    EXPECT_DOUBLE_EQ(blend.poseOf("arm", 4).turn, 41);
    EXPECT_DOUBLE_EQ(blend.poseOf("arm", 4).wide, 0.5);
    EXPECT_DOUBLE_EQ(blend.poseOf("arm", 4).tall, 2);
    EXPECT_DOUBLE_EQ(blend.poseOf("leg", 4).turn, 0);
}

TEST(Rig, TurnsPiecesAboutTheirPivotsAndKeepsHiddenOnesHidden) {
    Rig rig({"rig.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="-20 -30 40 40">
        <g data-piece="body"><g data-piece="arm" data-pivot="0 -10"><rect y="-10" width="10" height="2"/></g></g>
        <g data-piece="flash" opacity="0"><rect x="-20" y="-30" width="40" height="40"/></g></svg>)",
             Size{40, 40}, Point{}});
    const std::string text = "motion wave 2 1 once\n body x 0 5\n arm turn 0 90\nmotion fire 1 1 once\n flash alpha 1";
    const auto inkOf = [&](const std::string& motion, int frame) {
        Diagnostics diagnostics;
        return Picture::render(rig.posed(motionOf(text, motion), frame), diagnostics).value().inkBounds();
    };

    // The viewBox begins at -20,-30, so the drawing's origin lies at 20,30 on the canvas.
    EXPECT_EQ(rig.atRest().anchor, (Point{20, 30}));
    // Turned by 90 degrees about 0,-10, the bar of 10 by 2 hangs from x -2 to 0 and y -10 to 0;
    // the body's shift of 5 and the anchor then put it at 23,20.
    EXPECT_EQ(inkOf("wave", 1), (Rect{23, 20, 2, 10}));
    EXPECT_EQ(inkOf("fire", 0), (Rect{0, 0, 40, 40}));
    // Asked for after the fire pose, so a flash left visible in the rig would widen the ink to the
    // whole canvas.
    EXPECT_EQ(inkOf("wave", 0), (Rect{20, 20, 10, 2}));
}

class Figures : public Workbench {
protected:
    Run packZombie(const std::string& motions, const std::string& settings) const {
        put("art/common/portraits.svg", svg("", R"(<g id="moon"/><g id="frame"/><g id="ring"/>)"));
        put("art/figures/motions/all.txt", motions);
        put("art/figures/zombie/zombie_1.svg",
            svg(R"(width="40" height="40" viewBox="-20 -30 40 40" data-backdrop="moon" )" + settings,
                R"(<g data-piece="body"><rect x="-2" y="-20" width="4" height="20"/></g>)"));
        return pack(addFigures);
    }
};

TEST_F(Figures, AZombiesFramesKeepTheirCentre) {
    ASSERT_EQ(packZombie("motion step 2 1 loop\n body x 0 9",
                         R"(data-states="run:step" data-body="-2 -20 2 0" data-face="0 -10 10")")
                  .errors,
              "");

    Diagnostics diagnostics;
    const std::string list = readFile(out() / "zombie_res.xml", diagnostics).value();
    // The body is 4 wide with a margin of 1 on each side. In the second frame it spans 7 to 11,
    // and the sprite reaches from -12 to 12, so cx remains half of sw.
    EXPECT_THAT(list, ::testing::ContainsRegex(R"(zombie_1_run/0".* sw="6".* cx="3")"));
    EXPECT_THAT(list, ::testing::ContainsRegex(R"(zombie_1_run/1".* sw="24".* cx="12")"));
}

TEST_F(Figures, FaultsAreReported) {
    const std::string step = "motion step 2 1 loop\n";
    const std::string sound = R"(data-states="run:step" data-body="0 0 1 1" data-face="0 0 1")";
    const struct {
        std::string motions;
        std::string settings;
        const char* error;
    } cases[] = {
        {"motion step 0 1 loop", sound, "line 1: expected \"motion"},
        {step + "body spin 1", sound, "line 2: expected \"PIECE"},
        {step + "body x 1 far", sound, "line 2: expected \"PIECE"},
        {"body x 1\n" + step, sound, "line 1: expected \"PIECE"},
        {step + step, sound, "defined twice"},
        {step, R"(data-states="run:step+hop" data-body="0 0 1 1" data-face="0 0 1")", "unknown motion"},
        {step, R"(data-states="run:step" data-face="0 0 1")", "data-body"},
        {step, R"(data-states="run:step" data-body="0 0 1 1")", "data-face"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT(packZombie(fault.motions, fault.settings).errors, HasSubstr(fault.error));
    }
}

// A unit whose attack or death loops, or ends before its hit, stands frozen on the field.
TEST(ShippedFigures, EndWhatTheGameWaitsFor) {
    constexpr std::size_t kHitFrame = 4;
    Diagnostics diagnostics;
    SvgLibrary svgs(diagnostics);
    Package package(diagnostics);
    addFigures({std::filesystem::path(HORDE_TESTS_DIR) / "../content", {}, svgs, package, diagnostics});
    ASSERT_THAT(diagnostics.messages(), ::testing::IsEmpty());
    // With no unit in the package the loop below would pass without checking anything.
    ASSERT_FALSE(package.stateLists().empty());

    for (const StateList& unit : package.stateLists()) {
        const bool isBase = unit.id.find("building") != std::string::npos;
        EXPECT_EQ(unit.states.size(), isBase ? 2u : 4u) << unit.id;
        for (const State& state : unit.states) {
            const Animation& animation = *std::ranges::find(package.animations(), state.sprite, &Animation::id);
            // An equality, so it binds both ways: wait and run must loop, and other states must
            // not.
            EXPECT_EQ(animation.loops, state.name == "wait" || state.name == "run") << animation.id;
            EXPECT_TRUE(state.name != "attack" || animation.keys.size() > kHitFrame) << animation.id;
        }
    }
}

}  // namespace
}  // namespace packer
