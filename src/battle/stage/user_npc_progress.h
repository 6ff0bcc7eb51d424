// What the timers of the player's zombies and heroes share: a unit record that follows the kind's saved upgrades.
#pragma once

#include "battle/stage/npc_progress.h"

class hxZombieUpgradeData;
struct hxStageData;

class hxUserNpcProgress : public hxNpcProgress {
public:
    // Rebuilds the unit record for the current stage; without one it does nothing.
    void updateZombieData();
    // The same, but only when the kind was opened, or its level or grade has changed.
    void checkAndUpdateZombieData();
    // A hook for kinds that grow with time; none does.
    void progressZombieData(float /*dt*/) {}

protected:
    void initSlot(int slot, Faction faction);

    virtual const hxZombieUpgradeData& getUpgradeData() const = 0;
    virtual void loadSheetRecord(const hxStageData& stage) = 0;
    virtual bool isAvailable(const hxStageData& stage) const = 0;

    int m_slot = -1;
};
