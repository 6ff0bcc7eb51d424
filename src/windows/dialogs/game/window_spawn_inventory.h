// Lets the player choose the zombie kinds to take into a dungeon. Every tap changes the record at once.
#pragma once

#include <array>
#include <vector>

#include "hud/grids/inventory_listener.h"
#include "progress/dungeon_progress_data.h"
#include "windows/dialogs/window_common.h"

class hxWindowSpawnInventory : public hxWindowCommon, public hxInventoryListener {
public:
    static constexpr int kFirstSlotId = 1000;

    static hxWindowSpawnInventory* make(int dungeonType, Node* parent, int zOrder) {
        return open<hxWindowSpawnInventory>(parent, zOrder, dungeonType);
    }

    void initWindow(int dungeonType);
    // Has the start dialog behind it show the new choice.
    void closeWindow() override;
    void update(float dt) override;
    void selectInventory(hxInventoryCommonLayer* grid, int cellIndex, bool byTouch,
                         const CVector2<float>& posInCell) override;

private:
    hxDungeonProgressData& choice() const;
    void initZombieListWindow();
    void updateSpawnInventory();
    void menuCallback(int id);
    void selectZombie(int kind);
    void deselectZombie(int kind);

    int m_dungeonType = 0;
    int m_slotCount = 0;
    std::vector<long long> m_candidates;
    hxInventoryCommonLayer* m_grid = nullptr;
    std::array<platform::Weak<platform::MenuItem>, hxDungeonProgressData::kSpawnSlotCount> m_slotItems;
    bool m_isStale = false;
};
