// The page on which hero kinds are unlocked, in any order, and levelled up. The bottom bar has no button for it.
#pragma once

#include "windows/manage/unit_list_page.h"

class hxWindowManageHero : public UnitListPage {
public:
    void initManage() override;
    void update(float dt) override;

private:
    void makeZombieBoard(int hero);
    void updateZombieBoardInfo();
    void updateZombieBoardInfo(int hero);
    void updateZombieUpgradeInfo(int hero);

    void doBoardAction(int hero) override;
};
