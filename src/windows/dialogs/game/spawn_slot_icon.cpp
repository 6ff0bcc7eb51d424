/*
 * Turns one slot of a dungeon's saved choice into a sprite.
 */
#include "windows/dialogs/game/spawn_slot_icon.h"

#include "engine/ui/layout.h"
#include "progress/object_ids.h"
#include "progress/save.h"

hxGxSprite* makeSpawnSlotIcon(int dungeonType, int slot) {
    const hxGameProgressData& progress = playerRecord();
    const int kind = progress.dungeonProgressData[dungeonType].spawnZombieIndex[slot];
    // The range test comes before the kind is used as an index; a missing portrait also ends as
    // the empty mark.
    hxGxSprite* portrait =
        kind >= 0 && kind < kUserZombieCount ? progress.zombieUpgradeData[kind].getIcon(kind, true) : nullptr;
    return portrait ? portrait : ui::makeSprite("play_icon/zicon_empty");
}
