// The achievement sheet, and the rules that turn the player's record into progress.
#pragma once

#include "data/sheet_reader.h"
#include "engine/singleton.h"

class hxAchievementManager : public hxSingleton<hxAchievementManager>, public hxSheetReader {
public:
    void init();
    // Raises the stored progress of every achievement to what the record shows.
    void updateAchievementProgress(bool reportToGameService);
    // How many of the achievement's levels the progress reaches.
    int getClearedAchieveLevelByProgress(int achievement, long long progress) const;

private:
    void paraseData(const SheetRow& row) override;
};
