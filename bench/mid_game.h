// The whole game on the stepped clock, in the hands of a player who is well into the campaign.
#pragma once

#include "bench/scratch_folder.h"
#include "data/faction.h"
#include "driver/game_driver.h"
#include "hud/game_ui_bottom.h"
#include "platform/base/seed.h"

class MidGame {
public:
    static constexpr platform::Size kWindowSize{640, 960};
    static constexpr int kStage = 35;

    // Units that cannot die keep a battle at its size.
    enum class Lives { Mortal, Endless };

    // Returns at the first frame of a stage.
    MidGame();

    GameDriver& driver() { return m_driver; }

    void openPage(BottomPage page);
    // Adds to both sides, each spread over its half of the field, until there are so many units.
    void fillField(int units, Lives lives);
    int countUnits() const;
    // Wins the stage, and calls `frame` to pass the time until the same one has begun again.
    void replayStage(const std::function<void()>& frame);

private:
    void fillSide(Faction faction, int units, Lives lives);

    ScratchFolder m_folder;
    platform::ManualClock m_clock;
    platform::FixedSeeds m_seeds{1};
    GameDriver m_driver;
};
