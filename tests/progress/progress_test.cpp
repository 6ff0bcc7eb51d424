/*
 * Writes five small sheets into the test's resources, starts the data managers from them and then
 * loads a save, so the tests run on numbers that stand here in the text. The sheets have to be on
 * the disk before the managers start, and the managers have to be ready before a record is read,
 * since it can look up start levels. Replacing the save object alone plays the part of a new run.
 * The record builder draws on one rising counter and nothing random, so two calls give equal
 * records to compare.
 */
#include "progress/progress_test.h"

#include "data/dungeon_data.h"
#include "data/sheet_file.h"

namespace {

// Kind 3 counts from zero and finds its start_level of 30 under zombie_4. The records tests rely
// on that row, and on there being none for kind 20.
constexpr const char* kObjectSheet =
    R"(none,id,start_level,population,spawn_time_interval,min_spawn_time_interval,dec_spawn_interval_per_level,inc_damage_add,inc_damage_per_level
BEGIN
,zombie_1,1,0,0,0,0,0,0
,zombie_4,30,0,0,0,0,0,0
,hzombie_2,7,0,0,0,0,0,0
,quest_1,1,25,10,10,0,1,25
,quest_2,1,1000,0,0,0,1,0
,quest_3,1,1,1,1,0,0,1000000
,quest_4,1,-1,1,1,0,0,1000000
,main_3,1,10,0,0,0,1,5
,main_9,1,0,0,0,0,1,100
END
)";

constexpr const char* kItemSheet = R"(none,index,equip_type,grade_min,grade_max,zombie_damage,zombie_move_speed
BEGIN
,1,weapon,1,3,10,0
,2,shoes,1,5,0,20
END
)";

constexpr const char* kStageSheet = R"(none,index,reward_soul
BEGIN
,1,100
,2,1000
,3,9000000
,4,-200
,5,-2000000
END
)";

// The prices of the cash rows are what the game shows until the store answers. Index 3 occurs
// twice, for cash and for diamonds. Rows 101, 200 and 300 are paid in hearts, by an ad and in cp,
// so the purchase tests can compare ways of paying.
constexpr const char* kShopSheet =
    R"(none,index,currency,product_price,type,buy_size,param1,param2,param3,param4,googleplay_pid
BEGIN
,100,heart,10,soul,3,,,,,
,1,cash,0.99,heart,45,,,,,nm.hearts_45
,2,cash,1.99,heart,80,,,3;1;4;2,,nm.hearts_80
,3,cash,3.99,heart,165,,,3;1;4,,nm.hearts_165
,3,diamond,1,mystery,1,,,,,
,101,heart,20,buff_speed,1,,2.5,0;3600,,
,200,ad,0,buff_attack,1,,,600;1800,unity,
,201,ad,0,buff_speed,1,,1.5,300;900,admob,
,300,cp,1,item_draw,1,2,4,5,0;100,
END
)";

// These are printf formats, hence the doubled percent sign: 2.5 becomes "Damage|+2.5%". An item's
// description either keeps the bar or puts a space in its place.
constexpr const char* kStringSheet = R"(BEGIN
msg_zombie_damage_up,Damage|+%.1f%%,Damage|+%.1f%%
msg_zombie_move_speed_up,Speed +%.0f,Speed +%.0f
msg_iap_disabled,No store,No store
msg_fail_purchase,Not bought,Not bought
END
)";

}  // namespace

ProgressTest::ProgressTest() {
    // These globals outlive a fixture, so without the reset a test would start with what the one
    // before it left behind.
    g_syncServerTimeStamp = 0;
    g_syncLocalMilliSec = 0;
    g_syncDateData = {};
    DUNGEON_MAX_PLAY_COUNT.fill(1);

    const auto writeSheet = [this](const char* name, const char* text) {
        env.writeResource(getSheetPath(name), encodeSheet(text));
    };
    writeSheet("object", kObjectSheet);
    writeSheet("item", kItemSheet);
    writeSheet("stage", kStageSheet);
    writeSheet("shop", kShopSheet);
    writeSheet("string", kStringSheet);
    m_strings.initString(0);
    m_objects.init();
    m_items.init();
    m_stages.init();
    m_shop.init();

    restart();
    // This must follow restart(), which puts a new record in place of the old one.
    progress().userId = "player-1";
}

bool ProgressTest::restart() {
    // The old hxSave is destroyed here, so references taken from save() or progress() before a
    // restart must not be used after it.
    m_save.emplace();
    m_save->initSaveData();
    return m_save->loadGame();
}

hxGameProgressData makeFilledRecord() {
    int counter = 1;
    // The first number is 2, which keeps clear of 0 and 1, the usual defaults.
    const auto number = [&] { return ++counter; };
    // The counter value 8 gives 2^53 + 9, an odd number that a double would round, so a save that
    // passed through doubles would come back changed.
    const auto amount = [&] { return 9'007'199'254'740'993 + number(); };  // More than a double can hold.
    // Sevenths have no finite binary form unless the counter is a multiple of 7, so the saved text
    // needs enough digits to give back the same float.
    const auto fraction = [&] { return static_cast<float>(number()) / 7.0f; };
    // A braced list is evaluated from left to right, so the three counter values land in the same
    // places on each call.
    const auto stamp = [&] { return hxNMTimeStamp{amount(), amount(), {2026, 12, number(), 21, 18, 5, 7.0f}}; };
    const auto fillRank = [&](UpgradeRank& rank) {
        rank.setLevel(number());
        rank.setGrade(number());
    };
    const auto fillBundle = [&](hxGameResourceData& bundle) {
        for (Asset slot : kAssetSlots)
            bundle.setValue(slot, amount());
    };
    const auto fillKind = [&](hxZombieUpgradeData& kind) {
        fillRank(kind);
        kind.isOpened = true;
        kind.isActivated = false;
        // The remainder keeps the slot in range, and 2^40 does not fit in 32 bits, so an item
        // index cut to an int would show.
        kind.equipItem(number() % hxZombieUpgradeData::kEquipSlotCount, 1LL << 40);
    };

    hxGameProgressData data;
    data.userId = "player-1";
    // Letters outside ASCII, quotes and a backslash test both the encoding and the escaping of the
    // saved text.
    data.nickname = "좀비 \"king\"\\";
    data.remainBuffByHearts = true;
    data.planetEnvData = {2, 0.83f, {288.0f, 380.0f}, {1, 2, 3, 4, 5, 6, 7}};
    for (int* field : {&data.userGrade, &data.conquerCount, &data.currentRegion, &data.lastClearedRegion,
                       &data.continuationConnectDay}) {
        *field = number();
    }
    for (long long* field :
         {&data.tutorial, &data.worldPopulation, &data.killedPopulation, &data.itemInventoryUniqueIndex}) {
        *field = amount();
    }
    for (float* field : {&data.remainBuffAttackSeconds, &data.remainBuffSpeedUpSeconds, &data.buffSpeedUp,
                         &data.remainGetRandomGiftBoxTime}) {
        *field = fraction();
    }
    for (hxNMTimeStamp* field :
         {&data.lastChangeNicknameTime, &data.lastSeeNoticeTime, &data.lastSaveTime, &data.startConquerTime,
          &data.startGameTime, &data.checkDailyConnectionTime, &data.lastSpawnRandomGiftBoxTime}) {
        *field = stamp();
    }
    for (hxGameResourceData* bundle : {&data.asset, &data.assetSum, &data.assetUse, &data.assetCash})
        fillBundle(*bundle);

    for (auto& kind : data.zombieUpgradeData)
        fillKind(kind);
    for (auto& hero : data.heroZombieUpgradeData)
        fillKind(hero);
    for (auto& upgrade : data.mainUpgradeData)
        fillRank(upgrade);
    for (auto& building : data.userBuildingUpgradeData) {
        fillRank(building);
        building.isOpened = true;
    }
    for (auto& quest : data.questUpgradeData)
        quest = {true, number(), fraction()};
    for (auto& dungeon : data.dungeonProgressData) {
        dungeon.playCount = number();
        dungeon.dungeonProgressLevel = number();
        dungeon.lastResetTime = stamp();
        // One slot is taken and the others keep their default, so used and free slots both go
        // through the save.
        dungeon.spawnZombieIndex[number() % hxDungeonProgressData::kSpawnSlotCount] = 13;
    }
    for (auto& ad : data.shopAdItem)
        ad = {number(), stamp()};
    for (auto& progress : data.achievementProgress)
        progress = amount();
    for (auto& level : data.achievementReceivedLevel)
        level = number();

    for (int i = 0; i < 3; ++i) {
        hxItemInventoryData item;
        item.setNew(i == 1);
        item.uniqueIndex = amount();
        for (int* field : {&item.itemIndex, &item.itemGrade, &item.itemLevel})
            *field = number();
        for (float& stat : item.incZomebie.values)
            stat = fraction();
        fillBundle(item.upgradeUseAsset);
        // The key has to equal the item's own uniqueIndex, as it does when a list is read back.
        data.itemInventoryData[item.uniqueIndex] = item;
    }

    hxGamePlayStatistics& stats = data.gamePlayStatistics;
    for (auto* counters :
         {&stats.current_spawn_npc, &stats.current_killed_npc, &stats.total_spawn_npc, &stats.total_killed_npc}) {
        counters->values = {amount(), amount()};
    }
    for (long long* field :
         {&stats.current_soulGainByBattle, &stats.current_soulGainByQuest, &stats.current_soulGainByShop,
          &stats.total_soulGainByBattle, &stats.total_soulGainByQuest, &stats.total_soulGainByShop,
          &stats.total_intelligence, &stats.total_get_item, &stats.total_upgrade_item, &stats.total_win_pvp,
          &stats.total_quest_level_up, &stats.total_npc_level_up, &stats.minConquerTime, &stats.playtime}) {
        *field = amount();
    }
    // killed_npc_in_stage stays at its default here, and the test of the conquest reset sets it by
    // hand.
    stats.spawn_npc_in_stage.values = {number(), number()};
    stats.maxProgressStage = number();
    return data;
}
