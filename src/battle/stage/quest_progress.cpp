/*
 * Turns elapsed wall-clock time into soul income for one quest slot. Each update adds the time
 * since the last one to the progress in the player's record; once a cycle is full, completeQuest
 * pays it and the progress returns to zero. initQuest must come first, because it sets the slot by
 * which the saved quest is found.
 */
#include "battle/stage/quest_progress.h"

#include <algorithm>
#include <utility>

#include "battle/stage/game_progress.h"
#include "battle/stage/soul_income.h"
#include "engine/lib.h"
#include "flow/game.h"
#include "platform/base/numeric.h"
#include "progress/save.h"

using namespace platform;

void hxQuestProgress::initQuest(int slot) {
    m_lastUpdateMs = hxLib::getTimeMilliSec();
    m_slot = slot;
    updateQuestData();
}

void hxQuestProgress::update(float /*dt*/) {
    const long long now = hxLib::getTimeMilliSec();
    // A clock that was set back must not put the cycle in debt.
    const long long elapsedMs = std::max(now - std::exchange(m_lastUpdateMs, now), 0LL);
    // The clock reading has already moved on, so the time a quest stayed closed is not credited
    // when it opens.
    if (!getSavedQuest().isOpened) return;
    // A quest opened since the last frame goes on from its saved progress, rather than completing at once against an
    // empty record, for nothing, and starting over.
    if (!m_active) updateQuestData();

    getProgressTime() += static_cast<float>(elapsedMs) / 1000.0f;
    // One call pays at most one cycle: at 9 of 10 seconds, a gap of 25 seconds pays once and goes
    // back to 0.
    if (getProgressTime() >= m_record.spawnTimeInterval) {
        completeQuest();
        resetSpawnTime();
    }
    // Comes after the payment, so a cycle that just ended is paid at the level it ran on.
    checkAndUpdateQuestData();
}

void hxQuestProgress::updateQuestData() {
    hxQuestUpgradeData& quest = getSavedQuest();
    if (!quest.isOpened) return;
    m_active = true;
    m_record = quest.getQuestObjectData(m_slot);
    m_level = quest.level;
    // An upgrade may shorten the cycle: 9 seconds of progress become 8 if the new interval is 8,
    // which keeps the ratio within 1.
    quest.progressTime = std::min(quest.progressTime, m_record.spawnTimeInterval);
}

void hxQuestProgress::checkAndUpdateQuestData() {
    if (!m_active || getSavedQuest().level != m_level) updateQuestData();
}

void hxQuestProgress::completeQuest() {
    // A quest's record carries its payout in the population field.
    const long long income = applyUpgradePercent(m_record.population, MainUpgrade::QuestIncome);
    hxGame::getInstance()->getCurrentGameProgress()->killPopulation(income);
    addSoulsToWallet(income);

    hxGamePlayStatistics& statistics = hxSave::getInstance()->getGamePlayStaticsRef();
    statistics.current_soulGainByQuest = saturatingAdd(statistics.current_soulGainByQuest, income);
    statistics.total_soulGainByQuest = saturatingAdd(statistics.total_soulGainByQuest, income);
    showSoulGain(income);
}

float& hxQuestProgress::getProgressTime() const {
    return getSavedQuest().progressTime;
}

float hxQuestProgress::getRamainSpawnRatio() const {
    return m_record.spawnTimeInterval > 0 ? getProgressTime() / m_record.spawnTimeInterval : 0;
}

hxQuestUpgradeData& hxQuestProgress::getSavedQuest() const {
    return playerRecord().questUpgradeData[m_slot];
}
