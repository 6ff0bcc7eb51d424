// The spawn timer of one hero kind. It always runs, and the hero comes only when called.
#pragma once

#include "battle/stage/user_npc_progress.h"

class hxHeroZombieProgress : public hxUserNpcProgress {
public:
    void initHeroZombie(int slot, Faction faction) { initSlot(slot, faction); }
    void update(float dt) override;

private:
    const hxZombieUpgradeData& getUpgradeData() const override;
    void loadSheetRecord(const hxStageData& stage) override;
    bool isAvailable(const hxStageData& stage) const override;
};
