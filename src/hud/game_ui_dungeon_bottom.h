// The panel under a dungeon's battle: what the dungeon is about and, where the player sends zombies in by hand, a row
// of their icons, each darkened by the time that it still needs.
#pragma once

#include <vector>

#include "platform/scene/layer.h"

namespace platform {
class ProgressTimer;
}

class hxGameUiDungeonBottom : public platform::Layer {
public:
    static constexpr int kNoSlot = -1;

    void initGameUiDungeonBottom();
    void update(float dt) override;

    // The spawn slot whose icon lies at a point of the window.
    int getClickedZombieIcon(const platform::Vec2& point) const;
    // Only asks: the kind's timer and the population cap decide whether a zombie comes.
    void spawnNpc(int slot);

private:
    struct Slot {
        platform::Rect area;
        platform::ProgressTimer* gauge = nullptr;  // An empty slot has none.
    };

    void addPanel();
    void initSpawnUi();
    void addSlot(int kind, const platform::Rect& area);
    void updateUserNpc(float dt);
    int getKindInSlot(int slot) const;

    int m_dungeonType = 0;
    std::vector<Slot> m_slots;  // Empty in a dungeon whose zombies spawn by themselves.
};
