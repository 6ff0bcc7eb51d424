/*
 * Runs the game turn by turn, each turn choosing one thing to do. A turn clears whatever lies over
 * the screen, goes on a round of errands, buys the best offer or strikes a human, and rests when
 * none of these is possible. Income measured from the player's record weighs the offers, and the
 * pacing log is fed before the turn acts. Time is counted only around turns, so time that passes
 * between calls stays out of it.
 */
#include "autoplay/auto_player.h"

#include <algorithm>

#include "autoplay/errands.h"
#include "autoplay/offers.h"
#include "data/dungeon_data.h"
#include "engine/text_format.h"
#include "progress/save.h"

namespace autoplay {
namespace {

constexpr double kIncomeWindowSeconds = 60;
constexpr double kSecondsBetweenErrands = 5 * 60;

}  // namespace

bool AutoPlayer::playUntil(const std::function<bool()>& isDone, double seconds) {
    const double end = m_playSeconds + seconds;
    while (!isDone()) {
        // The goal is tested first, so one reached on the very last turn still counts as reached.
        if (m_playSeconds >= end || m_game.hasEnded()) return false;
        const long long startMs = platform::Clock::steadyMs();
        takeTurn();
        m_playSeconds += static_cast<double>(platform::Clock::steadyMs() - startMs) / 1000;
    }
    return true;
}

void AutoPlayer::play(double seconds) {
    playUntil([] { return false; }, seconds);
}

void AutoPlayer::takeTurn() {
    if (m_game.state() == "st_loading") {
        if (!m_hands.dismissOverlay()) m_hands.rest();
        return;
    }
    const hxGameProgressData& record = playerRecord();
    // Comes before the offers, which weigh quest income against the rate set here.
    measureIncome(record);
    const std::vector<Offer> offers = listOffers(record, m_soulsPerSecond);
    const bool canBuy = std::ranges::any_of(offers, [&](const Offer& offer) { return isAffordable(offer, record); });
    m_pacing.observe(m_playSeconds, record, canBuy);

    // Clearing an overlay uses up the turn; the pacing has already been observed by then.
    if (m_hands.dismissOverlay()) return;
    const bool isShopping = m_policy == Policy::Greedy && g_gameUiBottom;
    if (isShopping && m_pacing.firstWin && m_playSeconds >= m_nextErrands) {
        runErrands();
    } else if (const Offer* offer = isShopping ? chooseOffer(offers, record) : nullptr) {
        m_hands.pressBoard(offer->page, offer->board);
    } else if (!m_hands.strike()) {
        m_hands.rest();
    }
}

void AutoPlayer::runErrands() {
    // Set before the errands run, so the gap counts from their start: a round begun at 1000 s
    // allows the next at 1300 s.
    m_nextErrands = m_playSeconds + kSecondsBetweenErrands;
    claimAchievements(m_hands);
    equipHorde(m_hands);
    raiseGrade(m_hands);
    for (int dungeon = 0; dungeon < kDungeonCount; ++dungeon) {
        if (!isReadyForDungeon(dungeon)) continue;
        const bool isWon = playDungeon(m_hands, dungeon);
        m_pacing.note(m_playSeconds, formatText("dungeon %d %s", dungeon, isWon ? "won" : "lost"));
        if (isWon) m_pacing.dungeonsWon.insert(dungeon);
    }
}

void AutoPlayer::measureIncome(const hxGameProgressData& record) {
    const double seconds = m_playSeconds - m_measuredAt;
    // A count below the last one ends the window early, since the old starting point no longer
    // fits.
    if (seconds < kIncomeWindowSeconds && record.killedPopulation >= m_killedThen) return;
    const auto earned = static_cast<double>(record.killedPopulation - m_killedThen);
    // 900 souls in 60 s give 15 a second. The floor of 1 keeps later divisions by this rate sound,
    // also after the count has dropped.
    m_soulsPerSecond = std::max(earned / std::max(seconds, 1.0), 1.0);
    m_measuredAt = m_playSeconds;
    m_killedThen = record.killedPopulation;
}

}  // namespace autoplay
