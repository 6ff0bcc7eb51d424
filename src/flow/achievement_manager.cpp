/*
 * Reads the achievement sheet into a table by id and a list of ids, then measures the player's
 * record against it. updateAchievementProgress() walks the list, evaluate() picks the method for
 * the objective, and that method hands its value to updateAchievement(), which stores it in the
 * save. Some methods also report trophies to the game service. Cleared levels are worked out from
 * progress and targets on request, so init() has to run before any of this.
 */
#include "flow/achievement_manager.h"

#include <algorithm>

#include "data/sheet_file.h"
#include "engine/lib.h"
#include "engine/logger.h"
#include "engine/string_helper.h"
#include "flow/game.h"
#include "flow/trophy.h"
#include "progress/save.h"

namespace {

using Objective = AchievementObjective;

constexpr long long kMillisecondsPerHour = 3'600'000;

// The columns in sheet order. From kFirstLevel on, each level takes two cells, its target and then
// its reward.
enum Cell : std::size_t { kId, kLevelCount, kIcon, kObjective, kResource, kRewardResource, kFirstLevel };

const hxGamePlayStatistics& statistics() {
    return playerRecord().gamePlayStatistics;
}

}  // namespace

void hxAchievementManager::init() {
    // The table and the list are emptied together, so init() can run again without leaving ids
    // that have no data.
    m_achievements.clear();
    m_ids.clear();
    for (const std::string& line : loadSheet("achievement", SheetHeader::Absent).rows) {
        paraseData(line);
    }
}

void hxAchievementManager::paraseData(const std::string& line) {
    if (line.starts_with('#')) return;
    std::string_view row = line;
    if (row.ends_with('\n') || row.ends_with('\r')) row.remove_suffix(1);  // The line's end, and no more.
    std::vector<std::string> cells = hxLib::Tokenize(row, ",", false);
    // This makes exactly 16 cells, 6 fixed ones and 5 pairs. A short row then reads as empty cells
    // instead of running past the end, and extra cells are dropped.
    cells.resize(kFirstLevel + 2 * hxAchievementData::kMaxLevel);

    hxAchievementData achievement;
    achievement.id = hxStringHelper::parseInt(cells[kId]);
    // The count bounds the loop that fills the levels below, so a larger number in the sheet must
    // not get past the array's size.
    achievement.levelCount = std::clamp(hxStringHelper::parseInt(cells[kLevelCount]), 0, hxAchievementData::kMaxLevel);
    achievement.iconNumber = hxStringHelper::parseInt(cells[kIcon]);
    achievement.objective = getAchievementObjective(cells[kObjective]);
    // Other objectives keep the default, which their methods do not read.
    if (achievement.objective == Objective::GetResource)
        achievement.resourceType = getGameResourceType(cells[kResource]);
    achievement.rewardType = getGameResourceType(cells[kRewardResource]);
    // The row is given up before either container is touched, so no id is listed without its data.
    if (achievement.rewardType == Asset::None) {
        hxLogger::log(LogLevel::Error, "achievement %d has no currency to pay in", achievement.id);
        return;
    }
    for (int level = 0; level < achievement.levelCount; ++level) {
        // The third level, at index 2, takes its target from cell 10 and its reward from cell 11.
        achievement.levels[level] = {hxStringHelper::parseLongLong(cells[kFirstLevel + 2 * level]),
                                     hxStringHelper::parseInt(cells[kFirstLevel + 2 * level + 1])};
    }
    // If an id occurs twice, the first row stays and the later one does not replace it.
    m_achievements.try_emplace(achievement.id, achievement);
    m_ids.push_back(achievement.id);
}

void hxAchievementManager::updateAchievementProgress(bool reportToGameService) {
    // Kept in a member because reportTrophy() reads it from inside the measuring methods. It holds
    // until the next update.
    m_isReporting = reportToGameService;
    for (const int id : m_ids) {
        evaluate(getAchievementData(id));
    }
}

void hxAchievementManager::evaluate(const hxAchievementData& achievement) {
    // There is no default label, so a compiler can warn when a new objective is not handled here.
    switch (achievement.objective) {
        case Objective::GetResource: return updateAchievementGetResource(achievement);
        case Objective::Conquer: return updateAchievementConquer(achievement);
        case Objective::QuestLevelUp: return updateAchievementQuestLevelUp(achievement);
        case Objective::PvpWin: return updateAchievementPvpWin(achievement);
        case Objective::UpgradeItem: return updateAchievementUpgradeItem(achievement);
        case Objective::GetItem: return updateAchievementGetItem(achievement);
        case Objective::KillNpc: return updateAchievementKillNpc(achievement);
        case Objective::Stage: return updateAchievementStage(achievement);
        case Objective::PlayTime: return updateAchievementPlayTime(achievement);
        case Objective::Connect: return updateAchievementConnect(achievement);
        case Objective::NpcLevelUp: return updateAchievementNpcLevelUp(achievement);
        case Objective::ConstructBuilding: return updateAchievementConstructBuilding(achievement);
        case Objective::RemoveBlock: return updateAchievementRemoveBlock(achievement);
        case Objective::ConquerNation: return updateAchievementConquerNation(achievement);
        case Objective::PvpRemove: return updateAchievementPvpRemove(achievement);
        case Objective::UpgradeBuilding: return updateAchievementUpgradeBuilding(achievement);
        case Objective::GetHero: return updateAchievementGetHero(achievement);
        // This game has no formations to measure.
        case Objective::UpgradeFormation:
        case Objective::GetFormation:
        case Objective::Unknown: return;
    }
}

void hxAchievementManager::updateAchievementGetResource(const hxAchievementData& achievement) {
    if (achievement.resourceType == Asset::None) return;
    // This is the amount held at the moment, not the sum ever gained. As updateAchievement() never
    // lowers progress, spending does not undo a target once it has been recorded.
    const long long amount = playerRecord().asset.getValue(achievement.resourceType);
    updateAchievement(amount, achievement);
    if (achievement.resourceType == Asset::Intelligence) {
        // These trophies go out as part of measuring the resource, so this branch needs a row in
        // the sheet that measures it.
        reportTrophy(Trophy::Intelligence100, amount, 100);
        reportTrophy(Trophy::Intelligence1000, amount, 1'000);
        reportTrophy(Trophy::Intelligence10000, amount, 10'000);
    } else if (achievement.resourceType == Asset::Soul) {
        reportTrophy(Trophy::Souls10Billion, amount, 10'000'000'000);
    }
}

void hxAchievementManager::updateAchievementConquer(const hxAchievementData& achievement) {
    const int conquests = playerRecord().conquerCount;
    updateAchievement(conquests, achievement);
    // The same count feeds four goals: 15 conquests report 100, 68, 15 and 2 percent.
    reportTrophy(Trophy::FirstConquest, conquests, 1);
    reportTrophy(Trophy::Conquests22, conquests, 22);
    reportTrophy(Trophy::Conquests100, conquests, 100);
    reportTrophy(Trophy::Conquests666, conquests, 666);
}

void hxAchievementManager::updateAchievementQuestLevelUp(const hxAchievementData& achievement) {
    updateAchievement(statistics().total_quest_level_up, achievement);
    reportTrophy(Trophy::QuestLevelUps10, statistics().total_quest_level_up, 10);
}

void hxAchievementManager::updateAchievementPvpWin(const hxAchievementData& achievement) {
    updateAchievement(statistics().total_win_pvp, achievement);
}

void hxAchievementManager::updateAchievementUpgradeItem(const hxAchievementData& achievement) {
    updateAchievement(statistics().total_upgrade_item, achievement);
}

void hxAchievementManager::updateAchievementGetItem(const hxAchievementData& achievement) {
    updateAchievement(statistics().total_get_item, achievement);
}

void hxAchievementManager::updateAchievementKillNpc(const hxAchievementData& achievement) {
    // Only kills of this one faction count.
    updateAchievement(statistics().total_killed_npc[Faction::Human], achievement);
}

void hxAchievementManager::updateAchievementStage(const hxAchievementData& achievement) {
    updateAchievement(statistics().maxProgressStage, achievement);
}

void hxAchievementManager::updateAchievementPlayTime(const hxAchievementData& achievement) {
    // The targets are in whole hours, so 5,400,000 milliseconds count as 1.
    updateAchievement(statistics().playtime / kMillisecondsPerHour, achievement);
}

void hxAchievementManager::updateAchievementConnect(const hxAchievementData& achievement) {
    // Should this count drop, the progress keeps the highest value seen.
    updateAchievement(playerRecord().continuationConnectDay, achievement);
}

void hxAchievementManager::updateAchievementNpcLevelUp(const hxAchievementData& achievement) {
    updateAchievement(statistics().total_npc_level_up, achievement);
}

// Sends the value as a percent of the goal, rounded down, so that 999 of 1,000 is 99 and only the
// full goal gives 100. A negative value counts as 0. The goal is a divisor and must be above 0.
void hxAchievementManager::reportTrophy(int slot, long long value, long long goal) const {
    // The service stops at 100; limiting the value first keeps a huge wallet from overflowing the percent.
    if (m_isReporting)
        hxGame::getInstance()->unlockAchievement(slot, static_cast<int>(std::clamp(value, 0LL, goal) * 100 / goal));
}

void hxAchievementManager::updateAchievement(long long value, const hxAchievementData& achievement) {
    hxSave& save = *hxSave::getInstance();
    // Progress only rises. A value below the stored one is ignored, which matters for measures
    // that can fall, such as the resource amounts.
    if (value >= save.getAchievementProgress(achievement.id)) save.setAchievementProgress(achievement.id, value);
}

int hxAchievementManager::getClearedAchieveLevelByProgress(int id, long long progress) {
    const auto& levels = getAchievementData(id).levels;
    // The index of the first target not yet reached equals the number of levels cleared, provided
    // that the targets ascend. With targets 10, 50 and 100, a progress of 60 gives 2. A progress
    // of 100 gives 5, not 3, because the two unused levels have target 0.
    const auto firstUnreached =
        std::ranges::find_if(levels, [progress](const auto& level) { return progress < level.target; });
    return static_cast<int>(firstUnreached - levels.begin());
}

int hxAchievementManager::getCurrentProgressAchieveLevelByProgress(int id, long long progress) {
    // The level being worked on is the one after the last cleared: 2 cleared gives 3. The limit
    // holds it at 5 once all are cleared.
    return std::min(getClearedAchieveLevelByProgress(id, progress) + 1, hxAchievementData::kMaxLevel);
}

bool hxAchievementManager::isExistNotReceivedRewardAchievement() const {
    const hxSave& save = *hxSave::getInstance();
    return std::ranges::any_of(m_ids, [&save](int id) {
        const int received = save.getAchievmentReceivedRewardLevel(id);
        // Once the top level has been received, the first test settles the matter whatever the
        // progress says.
        return received < hxAchievementData::kMaxLevel && received < save.getCurrentProgressAchieveLevelByProgress(id);
    });
}
