/*
 * Builds the diary by comparing each look at the record with what the previous look left behind.
 * `observe` books a conquest and the offers, then hands over to the region and unlock checks,
 * which report through `noteNovelty` and so restart the wait for something new. Looks must come in
 * order of time, since each wait is the gap between `now` and a stored moment.
 */
#include "autoplay/pacing.h"

#include <algorithm>
#include <span>

#include "engine/text_format.h"
#include "flow/tutorial.h"
#include "progress/game_progress_data.h"
#include "progress/object_ids.h"

namespace autoplay {
namespace {

constexpr double kOpeningSeconds = 30 * 60;

void stretch(Pacing::Wait& longest, double since, double now) {
    if (now - since > longest.seconds) longest = {now - since, now};
}

int countOpened(const auto& records, int count) {
    return static_cast<int>(
        std::ranges::count_if(std::span(records).first(count), [](const auto& record) { return record.isOpened; }));
}

}  // namespace

void Pacing::observe(double now, const hxGameProgressData& record, bool canBuy) {
    if (record.conquerCount > std::ssize(conquests)) {
        conquests.push_back(now - m_cycleStart);
        m_cycleStart = now;
        note(now, formatText("conquest %d", record.conquerCount));
    }
    // Moves on with each look at which a tutorial step is above zero, so it ends up holding the
    // last such look up to the first win.
    if (!firstWin && hxTutorial::getInstance()->getCurrentTutorial() > 0) tutorialEnd = now;
    if (canBuy && !firstAffordable) firstAffordable = now;
    if (canBuy) m_lastOffer = now;
    if (now <= kOpeningSeconds) stretch(longestWithoutOffer, m_lastOffer, now);
    // Measured before the checks below can reset m_lastNovelty: with news at 100 and again at 160,
    // this sees a wait of 60 seconds, and after them it would see none.
    if (conquests.empty()) stretch(longestWithoutNovelty, m_lastNovelty, now);
    observeRegion(now, record);
    observeUnlocks(now, record);
}

void Pacing::observeRegion(double now, const hxGameProgressData& record) {
    // With no region cleared the best starts again at 1, and a drop in region is not counted as a
    // defeat.
    if (record.lastClearedRegion < 0) {
        bestRegion = 1;
    } else if (record.currentRegion < m_region) {
        ++defeats;
    }
    m_region = record.currentRegion;
    if (m_region <= bestRegion) return;
    bestRegion = m_region;
    if (!firstWin) firstWin = now;
    const double share = static_cast<double>(record.killedPopulation) / static_cast<double>(record.worldPopulation);
    noteNovelty(now, formatText("region %d (%.3f%% of the earth, %d defeats)", m_region, share * 100, defeats));
}

void Pacing::observeUnlocks(double now, const hxGameProgressData& record) {
    const int kinds = countOpened(record.zombieUpgradeData, kUserZombieCount);
    const int quests = countOpened(record.questUpgradeData, kQuestCount);
    if (kinds > m_kinds) noteNovelty(now, formatText("zombie kind %d", kinds));
    if (quests > m_quests) noteNovelty(now, formatText("quest %d", quests));
    if (kinds > 1 && !secondKind) secondKind = now;
    // Stored even when lower, so a kind that closes and opens again is news again.
    m_kinds = kinds;
    m_quests = quests;
}

void Pacing::noteNovelty(double now, const std::string& event) {
    m_lastNovelty = now;
    note(now, event);
}

void Pacing::note(double now, const std::string& event) const {
    if (onEvent) onEvent(now, event);
}

}  // namespace autoplay
