/*
 * Starts a conquest over, counts dungeon entries, times ad views and gift boxes, and sums the
 * population that quests bring. A conquest reset first locks units, buildings and quests, and then
 * opens the first zombie and draws for more. The ad queries build on one another: setViewAd stores
 * a time, getPassTimeAfterViewAd measures from it, getAdViewRemainTime sets that against the
 * cooldown, and isCanViewAd tests the result.
 */
#include "progress/game_progress_data.h"

#include <algorithm>
#include <span>

#include "data/dungeon_data.h"
#include "data/game_object_manager.h"
#include "engine/lib.h"
#include "json/json.h"
#include "platform/base/numeric.h"
#include "progress/save.h"
#include "progress/shop/shop.h"
#include "progress/wrapping.h"

// Not a constant: initForConquerReset copies whatever it holds at that moment into
// worldPopulation.
long long g_serverWorldPopulation = 7'579'436'417;

namespace {

constexpr int kLastRegion = 9999;  // The stages above it are dungeons.
constexpr int kUnusedKindLevel = -1;
constexpr double kExtraZombieFalloff = 0.7;
// The wait for a gift box is drawn between 33 and 66 minutes.
constexpr int kMinGiftBoxSeconds = 1980;
constexpr int kMaxGiftBoxSeconds = 3960;

// Locks every kind, and puts the ones in play back to the start level of their sheet row.
void resetKinds(std::span<hxZombieUpgradeData> records, int countInPlay, std::string (*getId)(int), int unusedLevel) {
    const auto* objects = hxGameObjectManager::getInstance();
    for (int i = 0; i < std::ssize(records); ++i) {
        records[i].isOpened = false;
        // getId is asked only for kinds in play; records past countInPlay take the fixed level
        // without a look at the sheet.
        records[i].setLevel(i < countInPlay ? objects->getGameObjectData(getId(i)).startLevel : unusedLevel);
    }
}

bool isDungeonType(int type) {
    return type >= 0 && type < kDungeonCount;
}

int getAdCoolDown(int shopItemIndex) {
    return hxShop::getInstance()->getShopItem(shopItemIndex).getAdViewRequireSec();
}

}  // namespace

void hxGameProgressData::setClearRegion(int region) {
    // The maximum keeps a replay of an earlier stage from lowering the progress.
    if (region <= kLastRegion) lastClearedRegion = std::max(lastClearedRegion, region);
}

void hxGameProgressData::initForConquerReset() {
    startConquerTime = getNMTimeStamp();
    lastClearedRegion = -1;
    currentRegion = 1;
    killedPopulation = 0;
    userGrade = 1;
    worldPopulation = g_serverWorldPopulation;
    asset.setValue(Asset::Soul, 0);
    // conquerCount is read here but not raised, so a caller that counts the finished conquest must
    // do so first for it to matter.
    planetEnvData.initPlanetEnvData(conquerCount);

    resetKinds(zombieUpgradeData, kUserZombieCount, getUserZombieIdByIndex, kUnusedKindLevel);
    resetKinds(heroZombieUpgradeData, kUserHeroCount, getUserHeroZombieIdByIndex, 1);
    for (hxUserBuildingUpgradeData& building : userBuildingUpgradeData) {
        building.isOpened = false;
        building.setLevel(1);
    }
    for (hxQuestUpgradeData& quest : questUpgradeData) {
        quest.isOpened = false;
        quest.level = 1;
    }
    for (MainUpgrade upgrade : kMainUpgrades) {
        // Some main upgrades keep their level through a conquest.
        if (!isNotResetAfterEarthConquestMainUpgrade(upgrade)) getMainUpgradeDataRef(upgrade).setLevel(1);
    }

    // Has to come after resetKinds, which locks this kind too.
    zombieUpgradeData.front().isOpened = true;
    openAdditionalRandomZombie(
        static_cast<float>(hxSave::getInstance()->getMainUpgradeValue(MainUpgrade::ExtraZombieChance, false)));
}

// Stops at the first failed draw, so the kinds opened here run on from kind 1 without a gap.
// Starting at 50, the draws are made at 50, 35 and 24 percent; only the draw drops the fraction,
// and the next chance is taken from 24.5.
void hxGameProgressData::openAdditionalRandomZombie(float percent) {
    for (int kind = 1; kind < kUserZombieCount; ++kind) {
        if (!hxLib::isMatchProbability(platform::truncateTo<int>(percent))) return;
        zombieUpgradeData[kind].isOpened = true;
        percent = static_cast<float>(percent * kExtraZombieFalloff);
    }
}

const hxMainUpgradeData& hxGameProgressData::getMainUpgradeData(MainUpgrade upgrade) const {
    return mainUpgradeData[static_cast<std::size_t>(upgrade)];
}

hxMainUpgradeData& hxGameProgressData::getMainUpgradeDataRef(MainUpgrade upgrade) {
    return mainUpgradeData[static_cast<std::size_t>(upgrade)];
}

int hxGameProgressData::getRemainEnterDungeonCount(int dungeonType) const {
    if (dungeonType < 0 || dungeonType >= std::ssize(dungeonProgressData)) return 0;
    const int maxPlays = getDungeonData(dungeonType).maxPlayCount;
    const bool unlimited = maxPlays < 0;
    // The 1 for an unlimited dungeon is no real count, just enough to pass the test in
    // isCanPlayDungeon.
    return unlimited ? 1 : wrappingSubtract(maxPlays, dungeonProgressData[dungeonType].playCount);
}

bool hxGameProgressData::isCanPlayDungeon(int dungeonType) const {
    return getDungeonData(dungeonType).isOpenedDungeon(getNMTimeStamp()) && getRemainEnterDungeonCount(dungeonType) > 0;
}

void hxGameProgressData::updateDungeonProgressInfo(int dungeonType, int /*score*/, int playCount, int progressLevel) {
    // An entry of the server's list without an index arrives as -1 and is skipped here, as is a
    // type past the last dungeon.
    if (!isDungeonType(dungeonType)) return;
    dungeonProgressData[dungeonType].playCount = playCount;
    dungeonProgressData[dungeonType].dungeonProgressLevel = progressLevel;
}

void hxGameProgressData::updateDungeonProgressInfo(const json::Value& serverList) {
    for (const json::Value& entry : serverList.asArray()) {
        updateDungeonProgressInfo(entry["index"].asInt(-1), entry["score"].asInt(), entry["play_count"].asInt(),
                                  entry["progress_level"].asInt(1));
    }
}

int hxGameProgressData::getPassTimeAfterViewAd(int shopItemIndex) const {
    const auto slot = std::ranges::find(shopAdItem, shopItemIndex, &hxShopAdItem::shopItemIndex);
    // The -1 for an ad not yet viewed is what lets getAdViewRemainTime answer 0, so that a first
    // view needs no wait.
    return slot == shopAdItem.end() ? -1 : slot->viewTimeStamp.getPassSeconds();
}

int hxGameProgressData::getAdViewRemainTime(int shopItemIndex) const {
    const int passed = getPassTimeAfterViewAd(shopItemIndex);
    // With a cooldown of 300 seconds, 120 passed leave 180, and 400 passed give -100; callers must
    // take anything up to 0 as ready.
    return passed < 0 ? 0 : getAdCoolDown(shopItemIndex) - passed;
}

bool hxGameProgressData::isCanViewAd(int shopItemIndex) const {
    return getAdViewRemainTime(shopItemIndex) <= 0;
}

void hxGameProgressData::setViewAd(int shopItemIndex) {
    auto slot = std::ranges::find(shopAdItem, shopItemIndex, &hxShopAdItem::shopItemIndex);
    // The item's own slot is looked for first, so that it does not come to hold two. If it has
    // none and no slot is free, the view is not recorded.
    if (slot == shopAdItem.end())
        slot = std::ranges::find(shopAdItem, hxShopAdItem::kFree, &hxShopAdItem::shopItemIndex);
    if (slot != shopAdItem.end()) *slot = {shopItemIndex, getNMTimeStamp()};
}

void hxGameProgressData::initGetRandomGiftBoxTime() {
    // The wait and the moment it counts from are set together, as one means nothing without the
    // other.
    remainGetRandomGiftBoxTime = static_cast<float>(hxLib::nextRandom(kMinGiftBoxSeconds, kMaxGiftBoxSeconds));
    lastSpawnRandomGiftBoxTime = getNMTimeStamp();
}

long long hxGameProgressData::getQuestGetPopulationPerSec() const {
    long long perSecond = 0;
    for (int i = 0; i < kQuestCount; ++i) {
        if (!questUpgradeData[i].isOpened) continue;
        const hxGameObjectData quest = questUpgradeData[i].getQuestObjectData(i);
        // Keeps the division below from meeting a zero interval.
        if (quest.spawnTimeInterval <= 0.0f) continue;
        // Each quest is truncated before it is added: a population of 10 every 4 seconds counts as
        // 2, and 5 every 10 seconds as 0.
        perSecond = wrappingAdd(perSecond,
                                platform::truncateTo(static_cast<float>(quest.population) / quest.spawnTimeInterval));
    }
    return perSecond;
}
