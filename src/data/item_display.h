#pragma once

// How the windows show items: their icons and the order of their lists.

#include <string>
#include <vector>

class hxGxSprite;
struct hxItemData;

// The item's picture with its level and a star per grade; never null. `badgeObjectId` names the unit whose badge it
// carries, or is empty.
hxGxSprite* makeItemDataIcon(const hxItemData& item, int grade, int level, bool equipped,
                             const std::string& badgeObjectId);
hxGxSprite* makeItemDataIcon(int itemIndex, int grade, int level);

// Orders owned items: those worn by the zombie kind `zombieIndex` (-1 for none), those worn by others, new ones, then
// by grade, level, inner grade and type.
void sortItemList(std::vector<long long>& uniqueItemIds, int zombieIndex);
// Whether sort key `a` may stand before `b`. True for equal keys, so it must not be handed to std::sort.
bool sort_item_list_callback(const long long* a, const long long* b);
