// What a board of the shop says about its goods. A '|' in these texts is a line break.
#pragma once

#include <string>

struct hxShopItem;

std::string describeShopItem(const hxShopItem& item);
// A line for each grade of an item draw that has a chance in the sheet.
std::string getDrawRatioString(const hxShopItem& item);
