// The spawn timer of one of the player's zombie kinds. It stands still while the kind is closed or switched off,
// except on stages where the player spawns by hand.
#pragma once

#include "battle/stage/user_npc_progress.h"

class hxZombieProgress : public hxUserNpcProgress {
public:
    void initZombie(int slot, Faction faction) { initSlot(slot, faction); }
    void update(float dt) override;

private:
    const hxZombieUpgradeData& getUpgradeData() const override;
    void loadSheetRecord(const hxStageData& stage) override;
    bool isAvailable(const hxStageData& stage) const override;
};
