#include "autoplay/auto_player.h"

#include <algorithm>

#include "autoplay/offers.h"
#include "progress/save.h"

namespace autoplay {
namespace {

constexpr double kIncomeWindowSeconds = 60;

}  // namespace

bool AutoPlayer::playUntil(const std::function<bool()>& isDone, double seconds) {
    const double end = m_playSeconds + seconds;
    while (!isDone()) {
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
    const hxGameProgressData& record = hxSave::getInstance()->getGameProgressData();
    measureIncome(record);
    const std::vector<Offer> offers = listOffers(record, m_soulsPerSecond);
    const bool canBuy = std::ranges::any_of(offers, [&](const Offer& offer) { return isAffordable(offer, record); });
    m_pacing.observe(m_playSeconds, record, canBuy);

    if (m_hands.dismissOverlay()) return;
    const bool isShopping = m_policy == Policy::Greedy && g_gameUiBottom;
    if (const Offer* offer = isShopping ? chooseOffer(offers, record) : nullptr) {
        m_hands.pressBoard(offer->page, offer->board);
    } else if (!m_hands.strike()) {
        m_hands.rest();
    }
}

void AutoPlayer::measureIncome(const hxGameProgressData& record) {
    const double seconds = m_playSeconds - m_measuredAt;
    if (seconds < kIncomeWindowSeconds && record.killedPopulation >= m_killedThen) return;
    const auto earned = static_cast<double>(record.killedPopulation - m_killedThen);
    m_soulsPerSecond = std::max(earned / std::max(seconds, 1.0), 1.0);
    m_measuredAt = m_playSeconds;
    m_killedThen = record.killedPopulation;
}

}  // namespace autoplay
