/*
 * Fills a game record with the progress of a far-advanced player by writing its fields directly,
 * without playing or saving. The second function builds on the first and then adds what a conquest
 * and the dungeons need.
 */
#include "support/rich_player.h"

#include "data/dungeon_data.h"
#include "data/item_data_manager.h"
#include "progress/game_progress_data.h"

void makeRich(hxGameProgressData& record) {
    // Or-ing keeps the tutorial bits that the record already has.
    record.tutorial |= kAllTutorials;
    record.conquerCount = 3;
    record.currentRegion = 30;
    record.lastClearedRegion = record.gamePlayStatistics.maxProgressStage = 29;

    record.asset.setValue(Asset::Gold, 1'000'000'000'000);
    record.asset.setValue(Asset::Soul, 1'000'000'000'000);
    record.asset.setValue(Asset::Intelligence, 100'000);
    record.asset.setValue(Asset::Heart, 20'000);
    record.asset.setValue(Asset::ConquestPoint, 100);

    for (int kind = 0; kind < kUserZombieCount / 2; ++kind) {
        record.zombieUpgradeData[kind].isOpened = true;
        record.zombieUpgradeData[kind].setLevel(20);
        record.questUpgradeData[kind].isOpened = true;
    }
    const std::vector<int>& items = hxItemDataManager::getInstance()->getItemIdList();
    // Spreads at most twelve picks over the list: 100 items give a step of 9 and the indices 0, 9
    // up to 99. The added 1 keeps the step above zero for a short list.
    for (std::size_t i = 0; i < items.size(); i += items.size() / 12 + 1) {
        record.addItemToInventory(items[i], /*grade=*/1, /*level=*/1, /*markNew=*/true);
    }
}

void makeRichNearConquest(hxGameProgressData& record) {
    makeRich(record);
    constexpr long long kDeadShortOfConquest = 5;
    record.killedPopulation = record.getRequireKillPopulation() - kDeadShortOfConquest;
    for (int type = 0; type < kDungeonCount; ++type) {
        const int slots = getDungeonData(type).spawnSlotCount;
        // Stays within the kinds that makeRich has opened, and stops early where a dungeon has
        // fewer slots.
        for (int kind = 0; kind < kUserZombieCount / 2 && kind < slots; ++kind) {
            record.dungeonProgressData[type].addSpawnZombie(kind);
        }
    }
}
