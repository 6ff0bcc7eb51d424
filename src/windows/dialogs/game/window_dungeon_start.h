// Tells what a dungeon is, when it is open and whom the player is taking along, and starts it.
#pragma once

#include "data/dungeon_data.h"
#include "windows/dialogs/window_common.h"

class hxWindowDungeonStart : public hxWindowCommon {
public:
    enum Button { kStart = 100, kSpawnSlots, kRanking };

    static hxWindowDungeonStart* make(int dungeonType, Node* parent, int zOrder) {
        return open<hxWindowDungeonStart>(parent, zOrder, dungeonType);
    }

    void initWindow(int dungeonType);
    // The strip of chosen zombies is drawn anew in the next frame.
    void requestUpdateZombieSpawnInventory() { m_isStripStale = true; }
    void update(float dt) override;

private:
    void initDungeonInfo();
    void addRules();
    std::string describeLoot() const;
    std::string describeOpeningDays(int day) const;
    void updateZombieSpawnInventory();
    void menuCallback(int id);
    void startDungeon();

    hxDungeonData m_dungeon;
    platform::MenuItem* m_strip = nullptr;
    bool m_isStripStale = false;
};
