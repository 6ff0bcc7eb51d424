/*
 * Builds item icons and orders item lists. An icon starts as the item's picture, to which the
 * level, badge, worn mark and stars are added. For sorting, getSortKey folds an item's properties
 * into one number, and sortItemList orders by it from high to low, so the size of each weight
 * decides which property counts first.
 */
#include "data/item_display.h"

#include <algorithm>
#include <functional>

#include "data/game_object_manager.h"
#include "data/item_data_manager.h"
#include "engine/sprites/sprite_manager.h"
#include "engine/string_helper.h"
#include "engine/ui/layout.h"
#include "platform/text/atlas_label.h"
#include "progress/game_progress_data.h"
#include "progress/save.h"

using namespace platform;

namespace {

constexpr ui::DigitFont kLevelDigits{"ui/ui_212.png", 14, 15, '/'};
constexpr int kLastOneDigitLevel = 9;
constexpr float kTwoDigitScale = 0.8f;
constexpr Vec2 kLevelPosition{78, 22};

constexpr ui::Placement kBadge{.at = {50, 82}, .z = 101};
constexpr ui::Placement kWornMark{.at = {-10, -6}, .anchor = kAnchorBottomLeft, .z = 110};

constexpr Vec2 kFirstStarPosition{5, 5};
constexpr float kStarStep = 7;
constexpr float kStarScale = 0.666f;

// What each property adds to an item's sort key, from the weightiest down.
constexpr long long kWornByChosenKind = 2'000'000'000;
constexpr long long kWornByOtherKind = 1'000'000'000;
constexpr long long kPerEarlierWearer = 10'000'000;
constexpr long long kNewItem = 1'000'000;
// Grade outranks level only while (level + 1) * 100 stays below this, that is up to level 98.
// getMaxItemLevel allows grade + 19, so a grade 5 item stops at 24.
constexpr long long kPerGrade = 10'000;
constexpr long long kPerLevel = 100;
constexpr long long kPerInnerGrade = 10;
// The type's number is subtracted from this, so a weapon adds 9 and an amulet 4.
constexpr long long kFirstEquipType = 9;
// Below the key of an ordinary item, so broken entries sink to the end of the list.
constexpr long long kBrokenItem = -1;
// Taken from the array itself, so that count minus wearer stays positive for every valid index.
constexpr int kWearerCount = std::tuple_size_v<decltype(hxGameProgressData::zombieUpgradeData)>;

void addLevel(Node* icon, int level) {
    const float scale = level > kLastOneDigitLevel ? kTwoDigitScale : 1.0f;
    ui::addDigits(icon, hxStringHelper::toString(level), kLevelDigits,
                  {.at = kLevelPosition, .anchor = kAnchorCentre, .scale = scale});
}

void addBadge(Node* icon, const std::string& objectId) {
    const hxGameObjectData& unit = hxGameObjectManager::getInstance()->getGameObjectData(objectId);
    // Without a sprite the icon simply goes without its badge.
    if (hxGxSprite* badge = hxSpriteManager::getInstance()->makeGxsprite(unit.equipButton))
        ui::place(icon, badge, kBadge);
}

void addStars(Node* icon, int grade) {
    for (int i = 0; i < grade; ++i) {
        // Grade 3 puts stars at x 5, 12 and 19, each with a higher z than the last; grade 0 adds
        // none.
        const Vec2 position = kFirstStarPosition + Vec2{kStarStep * static_cast<float>(i), 0};
        ui::addSprite(icon, "ui/star", {.at = position, .anchor = kAnchorBottomLeft, .scale = kStarScale, .z = i});
    }
}

long long getSortKey(const hxGameProgressData& progress, long long uniqueId, int zombieIndex) {
    const hxItemInventoryData& owned = progress.getItemInventory(uniqueId);
    const hxItemData& item = hxItemDataManager::getInstance()->getItemData(owned.itemIndex);
    if (owned.itemIndex < 0 || item.index == hxItemDataManager::kNoItem) return kBrokenItem;

    long long key = 0;
    if (progress.isEquippedItem(uniqueId)) {
        const int wearer = progress.getEquippedZombieIndex(uniqueId);
        // With zombieIndex -1 no wearer counts as the chosen one, so all worn items get the lower
        // weight.
        key += zombieIndex >= 0 && wearer == zombieIndex ? kWornByChosenKind : kWornByOtherKind;
        // Lower wearer indexes score more: with ten kinds, wearer 0 adds 100,000,000 and wearer 9
        // adds 10,000,000.
        key += (kWearerCount - wearer) * kPerEarlierWearer;
    }
    if (owned.isNew()) key += kNewItem;
    // Grade 3, level 12 and inner grade 2 give 30,000 + 1,300 + 20 = 31,320, before the type is
    // added.
    key += owned.itemGrade * kPerGrade + (owned.itemLevel + 1LL) * kPerLevel + item.innerGrade * kPerInnerGrade;
    return key + kFirstEquipType - static_cast<int>(item.equipType);
}

}  // namespace

hxGxSprite* makeItemDataIcon(const hxItemData& item, int grade, int level, bool equipped,
                             const std::string& badgeObjectId) {
    // A save may hold an item that the sheet no longer lists; its picture is left blank.
    hxGxSprite* icon = ui::makeSprite(item.iconId);
    addLevel(icon, level);
    if (!badgeObjectId.empty()) addBadge(icon, badgeObjectId);
    if (equipped) ui::addSprite(icon, "ui/ui_228", kWornMark);
    addStars(icon, grade);
    return icon;
}

hxGxSprite* makeItemDataIcon(int itemIndex, int grade, int level) {
    return makeItemDataIcon(hxItemDataManager::getInstance()->getItemData(itemIndex), grade, level, false, "");
}

void sortItemList(std::vector<long long>& uniqueItemIds, int zombieIndex) {
    struct KeyedItem {
        long long key;
        long long uniqueId;
    };
    const hxGameProgressData& progress = playerRecord();
    std::vector<KeyedItem> items;
    items.reserve(uniqueItemIds.size());
    for (const long long uniqueId : uniqueItemIds) {
        items.push_back({getSortKey(progress, uniqueId, zombieIndex), uniqueId});
    }

    // Among equals the later one comes first.
    std::ranges::reverse(items);
    // The sort has to be stable, or the reversed order among equal keys would be lost.
    std::ranges::stable_sort(items, std::greater(), &KeyedItem::key);
    // Writes over the caller's list in place; the sizes match because each id produced one entry.
    std::ranges::transform(items, uniqueItemIds.begin(), &KeyedItem::uniqueId);
}

bool sort_item_list_callback(const long long* a, const long long* b) {
    return *a >= *b;
}
