// Plays the game as an attentive but greedy player would: two touches a second, buying whatever helps most and
// striking the humans in between, with a round of errands every few minutes. It reads the player's record and never
// writes to it.
#pragma once

#include <functional>

#include "autoplay/hands.h"
#include "autoplay/pacing.h"

namespace autoplay {

class AutoPlayer {
public:
    enum class Policy { Greedy, BuysNothing };

    AutoPlayer(GameDriver& game, Policy policy) : m_game(game), m_hands(game), m_policy(policy) {}

    // False when the seconds are up first.
    bool playUntil(const std::function<bool()>& isDone, double seconds);
    void play(double seconds);

    // The time spent in the game, which leaves out any absence.
    double playSeconds() const { return m_playSeconds; }
    Pacing& pacing() { return m_pacing; }

private:
    void takeTurn();
    void runErrands();
    void measureIncome(const hxGameProgressData& record);

    GameDriver& m_game;
    Hands m_hands;
    Policy m_policy;
    Pacing m_pacing;
    double m_playSeconds = 0;
    double m_nextErrands = 0;

    double m_soulsPerSecond = 1;
    double m_measuredAt = 0;
    long long m_killedThen = 0;
};

}  // namespace autoplay
