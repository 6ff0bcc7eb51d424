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

enum Cell : std::size_t { kId, kLevelCount, kIcon, kObjective, kResource, kRewardResource, kFirstLevel };

// The game service's own goals, whatever the sheet's targets are.
struct TrophyGoal {
    Objective objective;
    Asset resource;
    int slot;
    long long goal;
};

constexpr TrophyGoal kTrophyGoals[] = {
    {Objective::GetResource, Asset::Intelligence, Trophy::Intelligence100, 100},
    {Objective::GetResource, Asset::Intelligence, Trophy::Intelligence1000, 1'000},
    {Objective::GetResource, Asset::Intelligence, Trophy::Intelligence10000, 10'000},
    {Objective::GetResource, Asset::Soul, Trophy::Souls10Billion, 10'000'000'000},
    {Objective::Conquer, Asset::None, Trophy::FirstConquest, 1},
    {Objective::Conquer, Asset::None, Trophy::Conquests22, 22},
    {Objective::Conquer, Asset::None, Trophy::Conquests100, 100},
    {Objective::Conquer, Asset::None, Trophy::Conquests666, 666},
    {Objective::QuestLevelUp, Asset::None, Trophy::QuestLevelUps10, 10},
};

// Nothing for the objectives that this game has no means to advance.
std::optional<long long> measure(const hxAchievementData& achievement, const hxGameProgressData& progress) {
    const hxGamePlayStatistics& statistics = progress.gamePlayStatistics;
    switch (achievement.objective) {
        case Objective::GetResource:
            if (achievement.resourceType == Asset::None) return std::nullopt;
            return progress.asset.getValue(achievement.resourceType);
        case Objective::PvpWin: return statistics.total_win_pvp;
        case Objective::UpgradeItem: return statistics.total_upgrade_item;
        case Objective::GetItem: return statistics.total_get_item;
        case Objective::KillNpc: return statistics.total_killed_npc[Faction::Human];
        case Objective::Conquer: return progress.conquerCount;
        case Objective::Stage: return statistics.maxProgressStage;
        case Objective::PlayTime: return statistics.playtime / kMillisecondsPerHour;
        case Objective::Connect: return progress.continuationConnectDay;
        case Objective::QuestLevelUp: return statistics.total_quest_level_up;
        case Objective::NpcLevelUp: return statistics.total_npc_level_up;
        default: return std::nullopt;
    }
}

void reportTrophies(const hxAchievementData& achievement, long long value) {
    for (const auto& [objective, resource, slot, goal] : kTrophyGoals) {
        if (objective != achievement.objective || (resource != Asset::None && resource != achievement.resourceType))
            continue;
        // The service stops at 100; limiting the value first keeps a huge wallet from overflowing the percent.
        hxGame::getInstance()->unlockAchievement(slot, static_cast<int>(std::clamp(value, 0LL, goal) * 100 / goal));
    }
}

}  // namespace

void hxAchievementManager::init() {
    m_achievements.clear();
    m_ids.clear();
    for (const std::string& line : loadSheet("achievement", SheetHeader::Absent).rows) {
        paraseData(line);
    }
}

void hxAchievementManager::paraseData(const std::string& line) {
    if (line.starts_with('#')) return;
    std::vector<std::string> cells = hxLib::Tokenize(hxStringHelper::trimmed(line, "\r\n"), ",", false);
    cells.resize(kFirstLevel + 2 * hxAchievementData::kMaxLevel);

    hxAchievementData achievement;
    achievement.id = hxStringHelper::parseInt(cells[kId]);
    achievement.levelCount = std::clamp(hxStringHelper::parseInt(cells[kLevelCount]), 0, hxAchievementData::kMaxLevel);
    achievement.iconNumber = hxStringHelper::parseInt(cells[kIcon]);
    achievement.objective = getAchievementObjective(cells[kObjective]);
    if (achievement.objective == Objective::GetResource)
        achievement.resourceType = getGameResourceType(cells[kResource]);
    achievement.rewardType = getGameResourceType(cells[kRewardResource]);
    if (achievement.rewardType == Asset::None) {
        hxLogger::log(LogLevel::Error, "achievement %d has no currency to pay in", achievement.id);
        return;
    }
    for (int level = 0; level < achievement.levelCount; ++level) {
        achievement.levels[level] = {hxStringHelper::parseLongLong(cells[kFirstLevel + 2 * level]),
                                     hxStringHelper::parseInt(cells[kFirstLevel + 2 * level + 1])};
    }
    m_achievements.try_emplace(achievement.id, achievement);
    m_ids.push_back(achievement.id);
}

void hxAchievementManager::updateAchievementProgress(bool reportToGameService) {
    const hxGameProgressData& progress = hxSave::getInstance()->getGameProgressData();
    for (const int id : m_ids) {
        const hxAchievementData& achievement = getAchievementData(id);
        const std::optional<long long> value = measure(achievement, progress);
        if (!value) continue;
        updateAchievement(*value, achievement);
        if (reportToGameService) reportTrophies(achievement, *value);
    }
}

void hxAchievementManager::updateAchievement(long long value, const hxAchievementData& achievement) {
    hxSave& save = *hxSave::getInstance();
    if (value >= save.getAchievementProgress(achievement.id)) save.setAchievementProgress(achievement.id, value);
}

int hxAchievementManager::getClearedAchieveLevelByProgress(int id, long long progress) {
    const auto& levels = getAchievementData(id).levels;
    const auto firstUnreached =
        std::ranges::find_if(levels, [progress](const auto& level) { return progress < level.target; });
    return static_cast<int>(firstUnreached - levels.begin());
}

int hxAchievementManager::getCurrentProgressAchieveLevelByProgress(int id, long long progress) {
    return std::min(getClearedAchieveLevelByProgress(id, progress) + 1, hxAchievementData::kMaxLevel);
}

bool hxAchievementManager::isExistNotReceivedRewardAchievement() const {
    const hxSave& save = *hxSave::getInstance();
    return std::ranges::any_of(m_ids, [&save](int id) {
        const int received = save.getAchievmentReceivedRewardLevel(id);
        return received < hxAchievementData::kMaxLevel && received < save.getCurrentProgressAchieveLevelByProgress(id);
    });
}
