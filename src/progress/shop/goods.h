// What each kind of shop row puts into the player's record.
#pragma once

#include <vector>

#include "hud/bonus_data.h"

struct hxShopItem;

// Returns what there is to show for it: the currency first, then the items. Does not save.
std::vector<hxBonusData> grantShopGoods(const hxShopItem& item);

// Draws a grade, given the percent chance of each from the lowest up. A table that does not fit the range, or a draw
// that it does not cover, gives grade 1.
int getDrawGrade(int lowest, int highest, const std::vector<float>& percents);
