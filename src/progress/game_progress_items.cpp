// The inventory and equipment rules of hxGameProgressData.
#include <algorithm>
#include <ranges>
#include <span>

#include "data/item_data_manager.h"
#include "flow/achievement_manager.h"
#include "progress/game_progress_data.h"

namespace {

// Answers which items the player owns, what bonuses they add up to and who wears them, and changes
// both ownership and wearing. The two are stored apart: the item map holds the items by unique
// index, while the zombie and hero records only name the index they wear, so finding a wearer
// means searching those tables. Bonuses stay as rolled in the map and are grown when summed. Call
// unequipItem before removing an item or moving it to another zombie, because neither removeItem
// nor equipItemToZombie looks for its present wearer.
bool hasEquipType(const hxItemInventoryData& item, EquipType type) {
    return type == EquipType::Any || hxItemDataManager::getInstance()->getItemData(item.itemIndex).equipType == type;
}

// Nothing for an item that the sheet no longer lists.
hxGameObjectStat getGrownStat(const hxItemInventoryData& item) {
    if (!item.isValid() || hxItemDataManager::getInstance()->getItemData(item.itemIndex).index < 0) return {};
    // A copy, because the growth works in place: on the map's own record the level would be
    // applied again at each query.
    hxGameObjectStat stat = item.incZomebie;
    stat.updateStatByLevel(item.itemGrade, item.itemLevel);
    return stat;
}

// Gives the position of the first record that wears the item, or -1. The span lets tables of 128
// and of 32 records share one search.
int findWearer(std::span<const hxZombieUpgradeData> records, long long uniqueIndex) {
    const auto wearer =
        std::ranges::find_if(records, [&](const auto& record) { return record.isEquippedItem(uniqueIndex); });
    return wearer == records.end() ? -1 : static_cast<int>(wearer - records.begin());
}

}  // namespace

const hxItemInventoryData& hxGameProgressData::getItemInventory(long long uniqueIndex) const {
    static const hxItemInventoryData kNoItem;
    const auto found = itemInventoryData.find(uniqueIndex);
    return found == itemInventoryData.end() ? kNoItem : found->second;
}

// What is written through the reference for an unknown index lands in a shared static record and
// never reaches the inventory or the save.
hxItemInventoryData& hxGameProgressData::getItemInventoryRef(long long uniqueIndex) {
    static hxItemInventoryData scratchItem;
    const auto found = itemInventoryData.find(uniqueIndex);
    return found == itemInventoryData.end() ? scratchItem : found->second;
}

// The indexes come in ascending order, because the map is sorted by them. They are copies, so the
// caller may remove items while walking the list.
std::vector<long long> hxGameProgressData::getItemInventoryUniqueIndexHasEquipType(EquipType type) const {
    std::vector<long long> uniqueIndexes;
    for (const auto& [uniqueIndex, item] : itemInventoryData) {
        if (item.isValid() && hasEquipType(item, type)) uniqueIndexes.push_back(uniqueIndex);
    }
    return uniqueIndexes;
}

bool hxGameProgressData::addItemToInventory(int itemIndex, int grade, int level, bool markNew) {
    hxItemInventoryData item;
    // Counted up before use: after 7 the new item gets 8. Removing item 8 does not free its
    // number, so an old index cannot come to mean a later item.
    item.uniqueIndex = ++itemInventoryUniqueIndex;
    item.itemIndex = itemIndex;
    item.itemGrade = grade;
    item.itemLevel = level;
    // Rolled once, here. The result is stored with the item, since a second roll could give other
    // numbers.
    item.incZomebie = hxItemDataManager::getInstance()->getItemData(itemIndex).getRandomBaseIncZombie();
    item.setNew(markNew);
    itemInventoryData.try_emplace(item.uniqueIndex, item);

    ++gamePlayStatistics.total_get_item;
    if (auto* achievements = hxAchievementManager::getInstance()) achievements->updateAchievementProgress(true);
    return true;
}

bool hxGameProgressData::removeItem(long long uniqueIndex) {
    return itemInventoryData.erase(uniqueIndex) > 0;
}

bool hxGameProgressData::isExistNewItem() const {
    return isExistNewItemHasEquipType(EquipType::Any);
}

bool hxGameProgressData::isExistNewItem(const std::vector<long long>& uniqueIndexes) const {
    return std::ranges::any_of(uniqueIndexes, [this](long long index) { return getItemInventory(index).isNew(); });
}

bool hxGameProgressData::isExistNewItemHasEquipType(EquipType type) const {
    return std::ranges::any_of(std::views::values(itemInventoryData), [&](const hxItemInventoryData& item) {
        return item.isNew() && hasEquipType(item, type);
    });
}

hxGameObjectStat hxGameProgressData::getItemStatSum(const std::vector<long long>& uniqueIndexes) const {
    hxGameObjectStat sum;
    for (long long uniqueIndex : uniqueIndexes)
        sum += getGrownStat(getItemInventory(uniqueIndex));
    return sum;
}

hxGameObjectStat hxGameProgressData::getAllItemStatSum() const {
    return getItemStatSum(getItemInventoryUniqueIndexHasEquipType(EquipType::Any));
}

int hxGameProgressData::getEquippedZombieIndex(long long uniqueIndex) const {
    return findWearer(zombieUpgradeData, uniqueIndex);
}

int hxGameProgressData::getEquippedHeroIndex(long long uniqueIndex) const {
    return findWearer(heroZombieUpgradeData, uniqueIndex);
}

// Both tables count from 0, so a bare 2 could be a zombie or a hero; the table that found it
// decides which function makes the id.
std::string hxGameProgressData::getEquippedZombieId(long long uniqueIndex) const {
    if (const int kind = getEquippedZombieIndex(uniqueIndex); kind >= 0) return getUserZombieIdByIndex(kind);
    if (const int hero = getEquippedHeroIndex(uniqueIndex); hero >= 0) return getUserHeroZombieIdByIndex(hero);
    return {};
}

bool hxGameProgressData::isEquippedItem(long long uniqueIndex) const {
    return getEquippedZombieIndex(uniqueIndex) >= 0 || getEquippedHeroIndex(uniqueIndex) >= 0;
}

void hxGameProgressData::equipItemToZombie(int kind, int slot, long long uniqueIndex) {
    if (kind >= 0 && kind < kUserZombieCount) zombieUpgradeData[kind].equipItem(slot, uniqueIndex);
}

void hxGameProgressData::unequipItem(long long uniqueIndex) {
    if (const int kind = getEquippedZombieIndex(uniqueIndex); kind >= 0) {
        zombieUpgradeData[kind].unequipItem(uniqueIndex);
    } else if (const int hero = getEquippedHeroIndex(uniqueIndex); hero >= 0) {
        heroZombieUpgradeData[hero].unequipItem(uniqueIndex);
    }
}
