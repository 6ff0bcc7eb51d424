// What the cells of one row must say to each other. Each rule stands for a mistake that the game would not report: it
// would hang a unit, freeze a price or hand out the wrong thing instead.
#pragma once

namespace packer {

class Diagnostics;
struct Row;

void checkAchievement(const Row& row, Diagnostics& diagnostics);
void checkFighter(const Row& row, Diagnostics& diagnostics);
void checkGrowth(const Row& row, Diagnostics& diagnostics);
void checkShopItem(const Row& row, Diagnostics& diagnostics);
void checkStage(const Row& row, Diagnostics& diagnostics);
void checkText(const Row& row, Diagnostics& diagnostics);

}  // namespace packer
