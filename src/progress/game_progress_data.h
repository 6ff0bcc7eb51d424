// Everything the player has achieved and owns, with the rules that query and change it. Its JSON
// form is both the save file and the cloud copy. Nothing here saves: that is up to the caller.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "data/equip_type.h"
#include "progress/dungeon_progress_data.h"
#include "progress/game_play_statistics.h"
#include "progress/game_resource_data.h"
#include "progress/item_inventory_data.h"
#include "progress/main_upgrade_data.h"
#include "progress/nm_time_stamp.h"
#include "progress/object_ids.h"
#include "progress/planet_env_data.h"
#include "progress/quest_upgrade_data.h"
#include "progress/shop/shop_ad_item.h"
#include "progress/user_building_upgrade_data.h"
#include "progress/zombie_upgrade_data.h"

// The population that the next conquest must kill; the server may change it.
extern long long g_serverWorldPopulation;

struct hxGameProgressData {
    static constexpr int kAchievementSlotCount = 32;

    std::string userId;  // empty until the server has issued one
    std::string nickname;
    int userGrade = 1;
    long long tutorial = 0;  // one bit for each completed step

    int conquerCount = 0;
    hxPlanetEnvData planetEnvData;
    long long worldPopulation = 0;
    long long killedPopulation = 0;
    int currentRegion = 1;
    int lastClearedRegion = -1;

    // The sizes of all the arrays belong to the save format, however few entries are in play.
    std::array<hxZombieUpgradeData, 128> zombieUpgradeData;
    std::array<hxZombieUpgradeData, 32> heroZombieUpgradeData;
    std::array<hxUserBuildingUpgradeData, 32> userBuildingUpgradeData;
    std::array<hxQuestUpgradeData, 64> questUpgradeData;
    std::array<hxMainUpgradeData, 32> mainUpgradeData;
    std::array<hxDungeonProgressData, 32> dungeonProgressData;
    std::array<hxShopAdItem, 12> shopAdItem;
    std::array<long long, kAchievementSlotCount> achievementProgress{};
    std::array<int, kAchievementSlotCount> achievementReceivedLevel{};

    float remainBuffAttackSeconds = 0.0f;
    float remainBuffSpeedUpSeconds = 0.0f;
    bool remainBuffByHearts = false;  // the speed buff was bought, not earned by a video
    float buffSpeedUp = 1.0f;

    hxGameResourceData asset;      // the wallet
    hxGameResourceData assetSum;   // earned
    hxGameResourceData assetUse;   // spent
    hxGameResourceData assetCash;  // from the shop's heart packs

    std::map<long long, hxItemInventoryData> itemInventoryData;  // by unique index
    long long itemInventoryUniqueIndex = 0;                      // the last one handed out

    hxGamePlayStatistics gamePlayStatistics;

    hxNMTimeStamp lastChangeNicknameTime;
    hxNMTimeStamp lastSeeNoticeTime;
    hxNMTimeStamp lastSaveTime;
    hxNMTimeStamp startConquerTime;
    hxNMTimeStamp startGameTime;
    hxNMTimeStamp checkDailyConnectionTime;
    int continuationConnectDay = 0;
    hxNMTimeStamp lastSpawnRandomGiftBoxTime;
    float remainGetRandomGiftBoxTime = 0.0f;  // seconds from that stamp to the next box

    json::Value makeJsonValue() const;
    // Stops at the first fault, and keeps what it had read until then.
    bool initFromJsonValue(const json::Value& value);
    // The operations of the same names on the four asset bundles.
    void toValueForSave();
    void toValueAfterLoad();

    // Inventory. Items are named by their unique index; an unknown one gives an item that is not valid.
    int getItemInventorySize() const { return static_cast<int>(itemInventoryData.size()); }
    const hxItemInventoryData& getItemInventory(long long uniqueIndex) const;
    hxItemInventoryData& getItemInventoryRef(long long uniqueIndex);
    std::vector<long long> getItemInventoryUniqueIndexHasEquipType(EquipType type) const;
    bool addItemToInventory(int itemIndex, int grade, int level, bool markNew);
    // Does not take the item off its wearer.
    bool removeItem(long long uniqueIndex);
    bool isExistNewItem() const;
    bool isExistNewItem(const std::vector<long long>& uniqueIndexes) const;
    bool isExistNewItemHasEquipType(EquipType type) const;
    // The bonuses of the items, each at its own grade and level, added up.
    hxGameObjectStat getItemStatSum(const std::vector<long long>& uniqueIndexes) const;
    hxGameObjectStat getAllItemStatSum() const;

    // Equipment. An item that nobody wears gives -1 or the empty id.
    int getEquippedZombieIndex(long long uniqueIndex) const;
    int getEquippedHeroIndex(long long uniqueIndex) const;
    std::string getEquippedZombieId(long long uniqueIndex) const;
    bool isEquippedItem(long long uniqueIndex) const;
    void equipItemToZombie(int kind, int slot, long long uniqueIndex);
    void unequipItem(long long uniqueIndex);

    // Regions and conquest.
    bool isClearedRegion(int region) const { return region <= lastClearedRegion; }
    void setClearRegion(int region);
    long long getRequireKillPopulation() const { return worldPopulation; }
    void initForConquerReset();
    void openAdditionalRandomZombie(float percent);

    const hxMainUpgradeData& getMainUpgradeData(MainUpgrade upgrade) const;
    hxMainUpgradeData& getMainUpgradeDataRef(MainUpgrade upgrade);

    // Dungeons.
    int getRemainEnterDungeonCount(int dungeonType) const;
    bool isCanPlayDungeon(int dungeonType) const;
    void updateDungeonProgressInfo(int dungeonType, int score, int playCount, int progressLevel);
    void updateDungeonProgressInfo(const json::Value& serverList);

    // Cool-downs of the shop's video rows, in seconds.
    int getPassTimeAfterViewAd(int shopItemIndex) const;
    int getAdViewRemainTime(int shopItemIndex) const;
    bool isCanViewAd(int shopItemIndex) const;
    void setViewAd(int shopItemIndex);

    void initGetRandomGiftBoxTime();
    long long getQuestGetPopulationPerSec() const;

    bool operator==(const hxGameProgressData&) const = default;
};
