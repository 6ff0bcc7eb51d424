// The picture of one of the slots that hold the zombie kinds chosen for a dungeon.
#pragma once

class hxGxSprite;

// The kind's portrait with its stars, or the mark of a free slot.
hxGxSprite* makeSpawnSlotIcon(int dungeonType, int slot);
