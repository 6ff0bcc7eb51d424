// A target whose inputs act on a running game, so that what a reader lets through is also used.
#pragma once

#include "driver/game_driver.h"
#include "fuzz/fuzz_target.h"
#include "progress/game_progress_data.h"

class GameTarget : public FuzzTarget {
public:
    void run(const std::string& input) final;

protected:
    static constexpr float kLongestLoadingSeconds = 20;

    GameTarget() { launch(); }

    /// Finds a rich player's record, and a stage running.
    virtual void play(const std::string& input) = 0;

    static hxGameProgressData& progress();

    std::unique_ptr<GameDriver> game;

private:
    void launch();

    hxGameProgressData m_richRecord;
    int m_runs = 0;
};
