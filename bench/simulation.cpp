// How fast the game runs when nothing is drawn.
#include <algorithm>
#include <cmath>

#include "bench/benchmarks.h"
#include "bench/meters.h"
#include "bench/mid_game.h"
#include "bench/scorecard.h"

namespace {

constexpr int kHourSeconds = 3600;
constexpr int kMidGameUnits = 60;
constexpr float kSecondsToMeet = 5;
constexpr int kBattleFrames = 30 * GameDriver::kFramesPerSecond;

// Makes a new game each time, so that each round begins alike. Only the steps are timed, not the
// loading, the filling or the seconds in which the sides meet.
double battleFrameMs(int units) {
    MidGame game;
    game.fillField(units, MidGame::Lives::Endless);
    game.driver().run(kSecondsToMeet);
    return processorMsPerCall(kBattleFrames, [&game] { game.driver().step(); });
}

}  // namespace

void measureStepping(Scorecard& card) {
    MidGame game;
    game.openPage(BottomPage::Zombie);
    double unitSeconds = 0;
    // One call is one second of the game, so the mean is the processor time per game second, with
    // the refilling included.
    const double msPerSecond = processorMsPerCall(kHourSeconds, [&] {
        // Replaces the fallen each second, and fills the field again after a change of stage.
        game.fillField(kMidGameUnits, MidGame::Lives::Mortal);
        game.driver().run(1);
        unitSeconds += game.countUnits();
    });
    Scorecard::note("on the field, on average", unitSeconds / kHourSeconds, "units");
    // At 4 ms of processor time for a game second, the game runs 1000 / 4 = 250 times as fast as
    // real time.
    card.atLeast("a mid-game hour without drawing, against real time", 1000 / msPerSecond, 200, "times");
}

// The best of several rounds, since other programs disturb the caches, and the large battle suffers more from that.
void measureBattle(Scorecard& card) {
    constexpr int kRounds = 5;
    double small = INFINITY;
    double large = INFINITY;
    for (int round = 0; round < kRounds; ++round) {
        // The sizes take turns, so that a disturbance is less likely to fall on one alone.
        small = std::min(small, battleFrameMs(100));
        large = std::min(large, battleFrameMs(400));
    }
    Scorecard::note("a frame with 100 units", small * 1000, "us");
    Scorecard::note("a frame with 400 units", large * 1000, "us");
    // Four times the units may cost up to six times as much: 0.1 ms against 0.5 ms gives 5 and is
    // met.
    card.atMost("a battle of 400 units against one of 100", large / small, 6, "times");
}
