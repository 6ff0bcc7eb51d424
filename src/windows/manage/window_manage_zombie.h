// The page on which zombie kinds are unlocked, in order, and levelled up. A tap on a kind's stats switches its
// spawning on or off, and one on its portrait opens its dialog.
#pragma once

#include "windows/manage/unit_list_page.h"

class hxWindowManageZombie : public UnitListPage {
public:
    void initManage() override;
    void update(float dt) override;

    bool isCanOpenZombie(int kind) const;

private:
    void makeZombieBoard(int kind);
    void updateZombieBoardInfo();
    void updateZombieBoardInfo(int kind);
    void updateZombieUpgradeInfo(int kind);

    void clickBoard(int kind, const CVector2<float>& point) override;
    void clickSpawnInterval(int kind);
    void doBoardAction(int kind) override;
    void levelUp(int kind);
    void unlock(int kind);
    void sendExistZombieToUpgradedMessage(int kind) const;
};
