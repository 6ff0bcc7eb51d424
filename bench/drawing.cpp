// What the picture costs, in time and in memory.
#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "bench/bare_frame.h"
#include "bench/benchmarks.h"
#include "bench/meters.h"
#include "bench/mid_game.h"
#include "bench/scorecard.h"

namespace {

constexpr int kSecond = GameDriver::kFramesPerSecond;
// The time that one frame may take if the game is to keep its pace.
constexpr double kFrameMs = 1000.0 / kSecond;
constexpr int kCrowdUnits = 200;
constexpr int kMidGameUnits = 60;

// The rasteriser works on threads of its own, and has to be waited for.
int drawToTheEnd(MidGame& game) {
    const int drawCalls = game.driver().draw();
    glFinish();
    return drawCalls;
}

double wallMsOf(const std::function<void()>& work) {
    const double start = wallSeconds();
    work();
    return (wallSeconds() - start) * 1000;
}

double playFrameMs(MidGame& game) {
    return wallMsOf([&game] {
        game.driver().step();
        drawToTheEnd(game);
    });
}

// Records one frame, then compares the processor time of drawing it through the game with that of
// replaying the record. Both sides end in glFinish(), so the rasteriser's work counts in both.
// Nothing here steps the game, so the record stays a fair copy of what the game draws.
void compareWithBareLoop(MidGame& game, Scorecard& card) {
    constexpr int kRounds = 6;
    constexpr int kFramesPerRound = 15;
    BareFrame bare(MidGame::kWindowSize, [&game] { drawToTheEnd(game); });
    double gameMs = 0;
    double bareMs = 0;
    // In turns, so that a busy moment of the machine weighs on both.
    for (int round = 0; round < kRounds; ++round) {
        gameMs += processorMsPerCall(kFramesPerRound, [&game] { drawToTheEnd(game); });
        bareMs += processorMsPerCall(kFramesPerRound, [&bare] {
            bare.submit();
            glFinish();
        });
    }
    // Each round adds a mean per frame. Sums of 12 and 10 ms over six rounds print as 2 ms here
    // and as a ratio of 1.2 below, where the number of rounds cancels out.
    Scorecard::note("processor time of drawing it", gameMs / kRounds, "ms");
    card.atMost("drawing it against a bare GL loop", gameMs / bareMs, 1.25, "times");
}

}  // namespace

void measureDrawing(Scorecard& card) {
    constexpr int kFrames = 3 * kSecond;
    MidGame game;
    game.openPage(BottomPage::Zombie);
    game.fillField(kCrowdUnits, MidGame::Lives::Endless);
    // Five seconds let the two sides meet. The draw after them keeps the cost of a first draw out
    // of the timed frames.
    game.driver().run(5);
    drawToTheEnd(game);

    // The calls are judged by the worst frame, the time by the mean of all frames.
    int mostCalls = 0;
    const double ms = wallMsOf([&] {
        for (int frame = 0; frame < kFrames; ++frame) {
            game.driver().step();
            mostCalls = std::max(mostCalls, drawToTheEnd(game));
        }
    });
    card.atMost("draw calls with 200 units and the zombie page", mostCalls, 100, "calls");
    card.atMost("a whole frame of that screen", ms / kFrames, kFrameMs, "ms");
    compareWithBareLoop(game, card);
}

// One frame may be dropped, which the eye forgives at a change of screen.
void measureHitches(Scorecard& card) {
    MidGame game;
    game.fillField(kMidGameUnits, MidGame::Lives::Endless);
    // A second of play first, so that the costs of a stage's first frames are not put down to the
    // pages.
    for (int frame = 0; frame < kSecond; ++frame)
        playFrameMs(game);

    double longestMs = 0;
    const auto playFrame = [&] { longestMs = std::max(longestMs, playFrameMs(game)); };
    for (int page = 1; page < kBottomPageCount; ++page) {
        // The tap and the draw after it are timed as one frame, and the frames that follow catch
        // work that a page puts off.
        longestMs = std::max(longestMs, wallMsOf([&] {
                                 game.openPage(static_cast<BottomPage>(page));
                                 drawToTheEnd(game);
                             }));
        for (int frame = 0; frame < kSecond / 5; ++frame)
            playFrame();
    }
    card.atMost("the longest frame as each page first opens", longestMs, 2 * kFrameMs, "ms");

    // Starts afresh, so that a slow page cannot count against the change of stage. replayStage()
    // calls playFrame for each frame that it waits, and the second after it takes in the start of
    // the new stage.
    longestMs = 0;
    game.replayStage(playFrame);
    for (int frame = 0; frame < kSecond; ++frame)
        playFrame();
    card.atMost("the longest frame from a win into the next stage", longestMs, 2 * kFrameMs, "ms");
}

// Plays stage after stage in one game and reads the memory twice. The second call goes on from the
// first, so its 100 stages end at the 150th.
void measureDrift(Scorecard& card) {
    MidGame game;
    game.openPage(BottomPage::Zombie);
    const auto megabytesAfter = [&game](int stages) {
        for (int i = 0; i < stages; ++i) {
            game.replayStage([&game] { game.driver().step(); });
            // Has to follow replayStage(), since fillField() does nothing without a running stage.
            game.fillField(kMidGameUnits, MidGame::Lives::Mortal);
            game.driver().run(5);
            drawToTheEnd(game);
        }
        return residentMegabytes(getpid());
    };
    const double early = megabytesAfter(50);
    const double late = megabytesAfter(100);
    card.atMost("resident memory after 150 stages", late, 300, "MB");
    // Shrinking counts like growth: 200 MB and then 203 MB give 1.5 %, within the limit, and so do
    // 200 and 197.
    card.atMost("its change since the 50th", std::abs(late / early - 1) * 100, 2, "%");
}
