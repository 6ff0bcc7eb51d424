// Lists the achievements, and pays their rewards one level at a tap.
#pragma once

#include <vector>

#include "hud/grids/inventory_listener.h"
#include "windows/dialogs/window_common.h"

class hxWindowAchievement : public hxWindowCommon, public hxInventoryListener {
public:
    static hxWindowAchievement* make(Node* parent, int zOrder) { return open<hxWindowAchievement>(parent, zOrder); }
    // False when no reached level is left to take.
    static bool acceptAchievementReward(int id);

    // Reserves the save that keeps what was taken.
    ~hxWindowAchievement() override;

    void initWindow();
    void selectInventory(hxInventoryCommonLayer* grid, int cellIndex, bool byTouch,
                         const CVector2<float>& posInCell) override;

private:
    void initAchievementList();
    void initScrollView();

    std::vector<long long> m_ids;
};
