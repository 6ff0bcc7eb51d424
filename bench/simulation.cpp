// How fast the game runs when nothing is drawn.
#include "bench/benchmarks.h"
#include "bench/meters.h"
#include "bench/mid_game.h"
#include "bench/scorecard.h"

namespace {

constexpr int kHourSeconds = 3600;
constexpr int kMidGameUnits = 60;
constexpr float kSecondsToMeet = 5;
constexpr int kBattleFrames = 30 * GameDriver::kFramesPerSecond;

double battleFrameMs(int units) {
    MidGame game;
    game.fillField(units, MidGame::Lives::Endless);
    game.driver().run(kSecondsToMeet);
    const double ms = processorMsPerCall(kBattleFrames, [&game] { game.driver().step(); });
    Scorecard::note("a frame with " + std::to_string(game.countUnits()) + " units", ms, "ms");
    return ms;
}

}  // namespace

void measureStepping(Scorecard& card) {
    MidGame game;
    game.openPage(BottomPage::Zombie);
    double unitSeconds = 0;
    const double msPerSecond = processorMsPerCall(kHourSeconds, [&] {
        game.fillField(kMidGameUnits, MidGame::Lives::Mortal);
        game.driver().run(1);
        unitSeconds += game.countUnits();
    });
    Scorecard::note("on the field, on average", unitSeconds / kHourSeconds, "units");
    card.atLeast("a mid-game hour without drawing, against real time", 1000 / msPerSecond, 200, "times");
}

void measureBattle(Scorecard& card) {
    const double small = battleFrameMs(100);
    card.atMost("a battle of 400 units against one of 100", battleFrameMs(400) / small, 6, "times");
}
