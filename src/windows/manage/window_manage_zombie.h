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

    // Where a tap switches a kind's spawning, from its board's lower-left corner, in pixels. The same on every board.
    struct SwitchArea {
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;
        // The edges count as inside.
        bool contains(const CVector2<float>& point) const {
            return point.x >= left && point.x <= right && point.y >= bottom && point.y <= top;
        }
    };
    SwitchArea m_spawnIntervalRect;
};
