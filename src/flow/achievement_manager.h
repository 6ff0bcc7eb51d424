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
    std::map<int, hxAchievementData> m_achievements;
    std::vector<int> m_ids;
};
