// The achievement sheet, and the rules that turn the player's record into progress and into reports to the game
// service.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/singleton.h"
#include "flow/achievement_data.h"

class hxAchievementManager : public hxSingleton<hxAchievementManager> {
public:
    void init();
    // A row is read as far as it has cells. One whose reward names no currency could never be paid, and is refused.
    void paraseData(const std::string& line);

    // In the order of the sheet.
    const std::vector<int>& getAchievementIndexList() const { return m_ids; }
    // An unknown id gets a record of zeros.
    const hxAchievementData& getAchievementData(int id) { return m_achievements[id]; }

    // Raises the stored progress of every achievement to what the record shows.
    void updateAchievementProgress(bool reportToGameService);
    void updateAchievement(long long value, const hxAchievementData& achievement);

    // How many levels the progress reaches, and the level that it is working on.
    int getClearedAchieveLevelByProgress(int id, long long progress);
    int getCurrentProgressAchieveLevelByProgress(int id, long long progress);
    bool isExistNotReceivedRewardAchievement() const;

private:
    void evaluate(const hxAchievementData& achievement);
    void updateAchievementGetResource(const hxAchievementData& achievement);
    void updateAchievementConquer(const hxAchievementData& achievement);
    void updateAchievementQuestLevelUp(const hxAchievementData& achievement);
    void updateAchievementPvpWin(const hxAchievementData& achievement);
    void updateAchievementUpgradeItem(const hxAchievementData& achievement);
    void updateAchievementGetItem(const hxAchievementData& achievement);
    void updateAchievementKillNpc(const hxAchievementData& achievement);
    void updateAchievementStage(const hxAchievementData& achievement);
    void updateAchievementPlayTime(const hxAchievementData& achievement);
    void updateAchievementConnect(const hxAchievementData& achievement);
    void updateAchievementNpcLevelUp(const hxAchievementData& achievement);

    // A sheet may name these objectives too, but nothing in this game advances them.
    void updateAchievementConstructBuilding(const hxAchievementData&) {}
    void updateAchievementRemoveBlock(const hxAchievementData&) {}
    void updateAchievementConquerNation(const hxAchievementData&) {}
    void updateAchievementPvpRemove(const hxAchievementData&) {}
    void updateAchievementUpgradeBuilding(const hxAchievementData&) {}
    void updateAchievementGetHero(const hxAchievementData&) {}
    void updateAchievementUpgradeFormation(const hxAchievementData&) {}

    // The game service has goals of its own, whatever the sheet's targets are.
    void reportTrophy(int slot, long long value, long long goal) const;

    std::map<int, hxAchievementData> m_achievements;
    std::vector<int> m_ids;
    bool m_isReporting = true;
};
