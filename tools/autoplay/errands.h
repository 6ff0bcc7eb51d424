// What a player does now and then, away from the pages: rewards, equipment, grades and dungeons.
#pragma once

#include "autoplay/hands.h"

namespace autoplay {

void claimAchievements(Hands& hands);
// The newest kinds get the best items.
void equipHorde(Hands& hands);
// Spends conquest points on the last kind, once it is unlocked.
void raiseGrade(Hands& hands);

bool isReadyForDungeon(int dungeonType);
// Takes the newest kinds in and fights to the end. True for a win.
bool playDungeon(Hands& hands, int dungeonType);

}  // namespace autoplay
