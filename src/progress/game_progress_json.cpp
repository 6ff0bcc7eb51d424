// The JSON form of hxGameProgressData. It is cut into sections, each with its writer and reader side by side.
#include <algorithm>
#include <ranges>
#include <string_view>
#include <utility>

#include "progress/game_progress_data.h"
#include "progress/json_fields.h"

namespace {

// Beyond any play. The levels of a region grow with its number, which a damaged save must not make overflow.
constexpr int kFarthestRegion = 1'000'000;

using Progress = hxGameProgressData;

// For saves from before the factor was stored, when every speed buff had this one.
constexpr float kLegacyBuffSpeedUp = 1.5f;

// Turns the whole progress record into one flat JSON object and back. makeJsonValue and
// initFromJsonValue walk the same table of sections; the writers fill a shared object, and the
// first reader that returns false ends the load, leaving later sections as they were. Readers
// therefore salvage what they can, and a false result means a partly changed record, not an
// untouched one. The four asset bundles need a second step around this: toValueForSave before
// writing, toValueAfterLoad after reading. This table of bundles drives both steps and the JSON,
// so a bundle listed here takes part in all of them.
constexpr std::pair<const char*, hxGameResourceData Progress::*> kAssetBundles[] = {
    {"asset", &Progress::asset},
    {"assetSum", &Progress::assetSum},
    {"assetUse", &Progress::assetUse},
    {"assetCash", &Progress::assetCash},
};

// Ties a stamp's key to its member, so that writing and reading share one list. `required` tells
// whether a text without the key counts as damaged.
struct StampField {
    const char* key;
    hxNMTimeStamp Progress::*field;
    bool required;
};

constexpr StampField kStamps[] = {
    {"lastChangeNicknameTime", &Progress::lastChangeNicknameTime, false},
    {"lastSeeNoticeTime", &Progress::lastSeeNoticeTime, false},
    {"lastSaveTime", &Progress::lastSaveTime, true},
    {"startConquerTime", &Progress::startConquerTime, true},
    {"startGameTime", &Progress::startGameTime, true},
    {"checkDailyConnectionTime", &Progress::checkDailyConnectionTime, true},
};

// Read after the connection streak, so that a text which lacks the streak leaves the gift box's timer alone.
constexpr StampField kGiftBoxStamp = {"lastSpawnRandomGiftBoxTime", &Progress::lastSpawnRandomGiftBoxTime, false};

// A key that every version has written is missing only from a damaged text, and the backup is better than zeros.
bool hasKeys(const json::Value& in, std::initializer_list<std::string_view> keys) {
    return std::ranges::all_of(keys, [&](std::string_view key) { return in.has(key); });
}

// Each record type supplies its own makeJsonValue, and a record's place in the array is its
// identity: entry 5 must come back as record 5, so unused records are written too.
template <typename Record, std::size_t Size>
json::Value writeRecords(const std::array<Record, Size>& records) {
    return makeJsonArray(records, &Record::makeJsonValue);
}

template <typename Record, std::size_t Size>
bool readRecords(std::array<Record, Size>& records, const json::Value& in) {
    return readJsonArray(in, Size, [&](std::size_t i, const json::Value& entry) {
        // Zombie records are also told their position, which their reader takes as an argument.
        // The test must be `if constexpr`, because the other record types have no such overload
        // and the unused branch would not compile. Heroes share the type, so they are numbered
        // from 0 in their own array.
        if constexpr (std::is_same_v<Record, hxZombieUpgradeData>) {
            records[i].initFromJsonValue(static_cast<int>(i), entry);
        } else {
            records[i].initFromJsonValue(entry);
        }
    });
}

void writePlayer(const Progress& data, json::Object& out) {
    out["user_id"] = data.userId;
    out["nickname"] = data.nickname;
    out["conquerCount"] = data.conquerCount;
    out["userGrade"] = data.userGrade;
    out["planetEnvData"] = data.planetEnvData.makeJsonValue();
    out["tutorial"] = amountToJson(data.tutorial);
    out["worldPopulation"] = amountToJson(data.worldPopulation);
    out["itemInventoryUniqueIndex"] = amountToJson(data.itemInventoryUniqueIndex);
}

bool readPlayer(Progress& data, const json::Value& in) {
    // The id comes before every check: whatever else is lost, the server can still tell who this is.
    data.userId = in["user_id"].asString();
    // The keys are checked together before the fields below are touched, so a text that fails here
    // changes nothing but the id.
    if (data.userId.empty() || !hasKeys(in, {"nickname", "conquerCount", "itemInventoryUniqueIndex"})) return false;
    data.nickname = in["nickname"].asString();
    data.conquerCount = in["conquerCount"].asInt();
    data.userGrade = in["userGrade"].asInt(1);
    if (in.has("planetEnvData")) {
        data.planetEnvData.initFromJsonValue(in["planetEnvData"]);
    } else {
        // Built from the conquest count, which must therefore be read first.
        data.planetEnvData.initPlanetEnvData(data.conquerCount);
    }
    data.tutorial = amountFromJson(in["tutorial"]);
    // A text without the number takes the population that the server currently sets for a
    // conquest.
    data.worldPopulation = in["worldPopulation"].asLongLong(g_serverWorldPopulation);
    // The counter is not worked out again from the items, which is why its key is required above.
    // Were it to restart at 0 while item 1 exists, addItemToInventory would hand out 1 again and
    // try_emplace would drop the new item.
    data.itemInventoryUniqueIndex = amountFromJson(in["itemInventoryUniqueIndex"]);
    return true;
}

void writeZombies(const Progress& data, json::Object& out) {
    out["zombieUpgradeData"] = writeRecords(data.zombieUpgradeData);
    out["heroZombieUpgradeData"] = writeRecords(data.heroZombieUpgradeData);
}

// The heroes are read only if the zombies were read without fault, since && stops at the first
// false.
bool readZombies(Progress& data, const json::Value& in) {
    return readRecords(data.zombieUpgradeData, in["zombieUpgradeData"]) &&
           readRecords(data.heroZombieUpgradeData, in["heroZombieUpgradeData"]);
}

void writeInventory(const Progress& data, json::Object& out) {
    out["itemInventoryData_size"] = data.getItemInventorySize();
    out["itemInventoryData"] =
        makeJsonArray(std::views::values(data.itemInventoryData), &hxItemInventoryData::makeJsonValue);
}

bool readInventory(Progress& data, const json::Value& in) {
    // Emptied first, so that items from before the load do not mix with the loaded ones. The
    // inventory stays empty when the size below is missing.
    data.itemInventoryData.clear();
    // The inventory has no fixed length, so the writer stores its size beside the array. The
    // fallback of -1 sets a missing size, which is a fault, apart from 0, which is an empty
    // inventory.
    const int size = in["itemInventoryData_size"].asInt(-1);
    return size >= 0 && readJsonArray(in["itemInventoryData"], size, [&](std::size_t, const json::Value& entry) {
               hxItemInventoryData item;
               item.initFromJsonValue(entry);
               // When two entries carry the same unique index, the first one stays and the later
               // one is dropped. The map's key is the item's own index, as in addItemToInventory.
               data.itemInventoryData.try_emplace(item.uniqueIndex, item);
           });
}

void writeUpgrades(const Progress& data, json::Object& out) {
    out["userBuildingUpgradeData"] = writeRecords(data.userBuildingUpgradeData);
    out["questUpgradeData"] = writeRecords(data.questUpgradeData);
    out["mainUpgradeData"] = writeRecords(data.mainUpgradeData);
}

bool readUpgrades(Progress& data, const json::Value& in) {
    return readRecords(data.userBuildingUpgradeData, in["userBuildingUpgradeData"]) &&
           readRecords(data.questUpgradeData, in["questUpgradeData"]) &&
           readRecords(data.mainUpgradeData, in["mainUpgradeData"]);
}

void writeAchievements(const Progress& data, json::Object& out) {
    out["achievementProgress"] = makeJsonArray(data.achievementProgress, amountToJson);
    out["achievementReceivedLevel"] = makeJsonArray(data.achievementReceivedLevel);
}

// Progress amounts are long long and go through the amount helpers, while received levels are
// plain ints; hence two readers. Slot i of both arrays belongs to the same achievement slot.
bool readAchievements(Progress& data, const json::Value& in) {
    const auto readProgress = [&](std::size_t i, const json::Value& entry) {
        data.achievementProgress[i] = amountFromJson(entry);
    };
    const auto readLevel = [&](std::size_t i, const json::Value& entry) {
        data.achievementReceivedLevel[i] = entry.asInt();
    };
    return readJsonArray(in["achievementProgress"], Progress::kAchievementSlotCount, readProgress) &&
           readJsonArray(in["achievementReceivedLevel"], Progress::kAchievementSlotCount, readLevel);
}

void writeDungeons(const Progress& data, json::Object& out) {
    out["dungeonProgressData"] = writeRecords(data.dungeonProgressData);
}

bool readDungeons(Progress& data, const json::Value& in) {
    // A text without this key passes and keeps the dungeon records as they are. A key that is
    // present must still read without fault.
    return !in.has("dungeonProgressData") || readRecords(data.dungeonProgressData, in["dungeonProgressData"]);
}

void writeCampaign(const Progress& data, json::Object& out) {
    out["killedPopulation"] = amountToJson(data.killedPopulation);
    out["remainBuffAttackSeconds"] = data.remainBuffAttackSeconds;
    out["remainBuffSpeedUpSeconds"] = data.remainBuffSpeedUpSeconds;
    out["remainBuffByHearts"] = data.remainBuffByHearts;
    out["buffSpeedUp"] = data.buffSpeedUp;
    out["currentRegion"] = data.currentRegion;
    out["lastClearedRegion"] = data.lastClearedRegion;
}

// Only keys whose absence means damage are checked, and before anything is assigned.
// `remainBuffByHearts` and `buffSpeedUp` are left out of the check because they have fallbacks.
bool readCampaign(Progress& data, const json::Value& in) {
    if (!hasKeys(in, {"killedPopulation", "remainBuffAttackSeconds", "remainBuffSpeedUpSeconds", "currentRegion",
                      "lastClearedRegion"})) {
        return false;
    }
    data.killedPopulation = amountFromJson(in["killedPopulation"]);
    data.remainBuffAttackSeconds = in["remainBuffAttackSeconds"].asFloat();
    data.remainBuffSpeedUpSeconds = in["remainBuffSpeedUpSeconds"].asFloat();
    data.remainBuffByHearts = in["remainBuffByHearts"].asBool();
    data.buffSpeedUp = in["buffSpeedUp"].asFloat(kLegacyBuffSpeedUp);
    // Region 2000000 from a damaged text becomes 1000000.
    data.currentRegion = std::min(in["currentRegion"].asInt(), kFarthestRegion);
    data.lastClearedRegion = in["lastClearedRegion"].asInt();
    return true;
}

void writeAssets(const Progress& data, json::Object& out) {
    for (const auto& [key, field] : kAssetBundles)
        out[key] = makeGameResourceDataToJson(data.*field);
}

// Assigns bundle by bundle: if "assetUse" is missing, the first two are already loaded while the
// last two keep their old amounts. Until toValueAfterLoad runs, the loaded bundles still give the
// disguised numbers.
bool readAssets(Progress& data, const json::Value& in) {
    for (const auto& [key, field] : kAssetBundles) {
        if (!in.has(key)) return false;
        data.*field = getGameResourceDataFromJson(in[key]);
    }
    return true;
}

void writeActivity(const Progress& data, json::Object& out) {
    out["gamePlayStatistics"] = data.gamePlayStatistics.makeJsonValue();
    out["shopAdItem"] = writeRecords(data.shopAdItem);
}

bool readActivity(Progress& data, const json::Value& in) {
    if (!in.has("gamePlayStatistics")) return false;
    data.gamePlayStatistics.initFromJsonValue(in["gamePlayStatistics"]);
    return readRecords(data.shopAdItem, in["shopAdItem"]);
}

void writeTimes(const Progress& data, json::Object& out) {
    for (const StampField& stamp : kStamps)
        out[stamp.key] = (data.*stamp.field).makeJsonValue();
    out["continuationConnectDay"] = data.continuationConnectDay;
    out[kGiftBoxStamp.key] = (data.*kGiftBoxStamp.field).makeJsonValue();
    out["remainGetRandomGiftBoxTime"] = data.remainGetRandomGiftBoxTime;
}

// False when a required stamp is missing; an optional one keeps its value.
bool readStamp(Progress& data, const json::Value& in, const StampField& stamp) {
    if (in.has(stamp.key)) {
        (data.*stamp.field).initFromJsonValue(in[stamp.key]);
        return true;
    }
    return !stamp.required;
}

// The stamps are read in table order, so a missing required one leaves those after it, the streak
// and the gift box unread.
bool readTimes(Progress& data, const json::Value& in) {
    for (const StampField& stamp : kStamps) {
        if (!readStamp(data, in, stamp)) return false;
    }
    if (!in.has("continuationConnectDay")) return false;
    data.continuationConnectDay = in["continuationConnectDay"].asInt();
    // The result can be ignored, since this stamp is optional and readStamp then returns true.
    readStamp(data, in, kGiftBoxStamp);
    // The present value is the fallback, so a text without the timer does not set it to zero and
    // make a box due at once.
    data.remainGetRandomGiftBoxTime = in["remainGetRandomGiftBoxTime"].asFloat(data.remainGetRandomGiftBoxTime);
    return true;
}

// Pairs a writer with its reader, so that a new section cannot be saved without also being given a
// way to load.
struct Section {
    void (*write)(const Progress&, json::Object&);
    bool (*read)(Progress&, const json::Value&);
};

// The order decides what is salvaged from a damaged text.
constexpr Section kSections[] = {
    {writePlayer, readPlayer},
    {writeZombies, readZombies},
    {writeInventory, readInventory},
    {writeUpgrades, readUpgrades},
    {writeAchievements, readAchievements},
    {writeDungeons, readDungeons},
    {writeCampaign, readCampaign},
    {writeAssets, readAssets},
    {writeActivity, readActivity},
    {writeTimes, readTimes},
};

}  // namespace

json::Value hxGameProgressData::makeJsonValue() const {
    json::Object object;
    for (const Section& section : kSections)
        section.write(*this, object);
    return object;
}

// If "killedPopulation" is missing, the player, zombies, inventory, upgrades, achievements and
// dungeons are loaded, and everything from the campaign on keeps its former values.
bool hxGameProgressData::initFromJsonValue(const json::Value& value) {
    for (const Section& section : kSections) {
        if (!section.read(*this, value)) return false;
    }
    return true;
}

// Call it before makeJsonValue, which writes whatever getValue gives at that moment, and call
// toValueAfterLoad afterwards if play goes on with the same record. An item's own upgradeUseAsset
// is not among these bundles.
void hxGameProgressData::toValueForSave() {
    for (const auto& [key, field] : kAssetBundles)
        (this->*field).toValueForSave();
}

// Needed once after each load and once after each toValueForSave. One call too many or too few
// leaves the amounts one mask off.
void hxGameProgressData::toValueAfterLoad() {
    for (const auto& [key, field] : kAssetBundles)
        (this->*field).toValueAfterLoad();
}
