/*
 * Describes the dungeons from a fixed table and turns a stage into a dungeon battle of a given
 * level. getDungeonData copies a type's table entry into a record, which then answers for its
 * texts, its opening days and its stage. getDungeonStageData takes the stage stored under the
 * record's index and adjusts the humans and the reward to the level, counted from 1. The play
 * limit is read from a global that can change, so a record made earlier keeps the older limit.
 */
#include "data/dungeon_data.h"

#include "data/stage_manager.h"
#include "data/string_manager.h"
#include "engine/game_math.h"
#include "engine/string_helper.h"
#include "progress/game_progress_data.h"
#include "progress/nm_time_stamp.h"
#include "progress/save.h"

// constinit has the array filled at compile time, so it is ready before any start-up code runs,
// yet it stays writable. Each type starts with one play.
constinit std::array<int, kMaxDungeonTypes> DUNGEON_MAX_PLAY_COUNT = [] {
    std::array<int, kMaxDungeonTypes> counts;
    counts.fill(1);
    return counts;
}();

namespace {

constexpr int kFirstDungeonStage = 10000;
constexpr int kDamageIntervalSeconds = 5;

// The dungeon types, by what sets each apart.
enum DungeonType { kSurvival, kOddDaySiege, kEvenDaySiege, kHazard, kServerTrial };

// Without a damageEffect the dungeon has no damage over time, and the two fields after it are not
// used.
struct DungeonEntry {
    DungeonOpenRule openRule;
    const char* icon;
    const char* damageEffect = nullptr;
    float damageEffectValue = 1.0f;
    int damagePerTick = 0;
};

// Indexed by type, so the rows must stay in the order of DungeonType.
constexpr DungeonEntry kDungeons[kDungeonCount] = {
    {DungeonOpenRule::PrimeDays, "play_icon/hbicon_1"},
    {DungeonOpenRule::OddDays, "play_icon/hbicon_2"},
    {DungeonOpenRule::EvenDays, "play_icon/hbicon_3"},
    {DungeonOpenRule::Always, "play_icon/hbicon_4", "effect_37", 1.0f, 8},
    {DungeonOpenRule::AfterConquest, "play_icon/hbicon_6", "effect_31", 0.6f, 12},
};

// A figure that is `first` at level 1 and changes by `step` with each further level.
long long atLevel(int level, int first, int step) {
    // 1LL makes the sum run in long long, so a high level cannot overflow int. A figure of 60 with
    // step 60 is 180 at level 3.
    return first + step * (level - 1LL);
}

float percentAtLevel(int level, int first, int step) {
    return static_cast<float>(atLevel(level, first, step));
}

void setHumanStrength(hxStageData& stage, float percent) {
    stage.humanHealthPercent = percent;
    stage.humanDamagePercent = percent;
}

// At level 3 survival gets 90 percent spawn time, 160 percent damage and a spawn size of 32, with
// health fixed at 80. The sieges get 180 and 120 percent strength and a human base of level 4, the
// hazard 432 percent and the server trial 264. An unknown type leaves the stage as it was.
void scaleHumans(hxStageData& stage, int level) {
    switch (stage.dungeonType) {
        case kSurvival:
            stage.humanSpawnTimePercent = percentAtLevel(level, 130, -20);
            stage.humanHealthPercent = 80.0f;
            stage.humanDamagePercent = percentAtLevel(level, 100, 30);
            stage.humanSpawnSize = (level + 13) * 2;
            break;
        case kOddDaySiege:
            setHumanStrength(stage, percentAtLevel(level, 60, 60));
            stage.humanBaseLevel = level + 1;
            break;
        case kEvenDaySiege:
            setHumanStrength(stage, percentAtLevel(level, 60, 30));
            stage.humanBaseLevel = level + 1;
            break;
        case kHazard: setHumanStrength(stage, percentAtLevel(level, 100, 166)); break;
        case kServerTrial: setHumanStrength(stage, percentAtLevel(level, 110, 77)); break;
        default: break;
    }
}

// The server trial replaces these three assets: only intelligence is paid, 3 at level 1 and 6 at
// level 4. Elsewhere the level adds to what the stage already gives, so at level 4 hearts grow by
// 3 and intelligence by 9, while an asset at zero stays at zero and souls are not scaled.
void scaleReward(hxStageData& stage, int level) {
    hxGameResourceData& reward = stage.reward;
    if (stage.dungeonType == kServerTrial) {
        reward.setValue(Asset::Heart, 0);
        reward.setValue(Asset::Soul, 0);
        reward.setValue(Asset::Intelligence, atLevel(level, 3, 1));
        return;
    }
    if (reward.getValue(Asset::Heart) > 0) reward.addValue(Asset::Heart, atLevel(level, 0, 1));
    if (reward.getValue(Asset::Intelligence) > 0) reward.addValue(Asset::Intelligence, atLevel(level, 0, 3));
}

std::string getDungeonText(const char* keyPrefix, int type) {
    return getText(keyPrefix + hxStringHelper::toString(type));
}

}  // namespace

hxDungeonData getDungeonData(int type) {
    hxDungeonData dungeon;
    // The limit array has more places than there are dungeons, so types 5 to 31 get a play limit
    // here but otherwise keep the default record.
    if (type >= 0 && type < kMaxDungeonTypes) dungeon.maxPlayCount = DUNGEON_MAX_PLAY_COUNT[type];
    if (type < 0 || type >= kDungeonCount) return dungeon;

    const DungeonEntry& entry = kDungeons[type];
    dungeon.type = type;
    dungeon.stageIndex = kFirstDungeonStage + type;
    dungeon.resetKind = DungeonReset::Daily;
    dungeon.openRule = entry.openRule;
    dungeon.spawnSelection = type != kSurvival;
    dungeon.serverRun = type == kServerTrial;
    dungeon.icon = entry.icon;
    // Without an effect the interval keeps its default of -1, which means no damage rounds.
    if (entry.damageEffect) {
        dungeon.damageInterval = kDamageIntervalSeconds;
        dungeon.damageEffect = entry.damageEffect;
        dungeon.damageEffectValue = entry.damageEffectValue;
        dungeon.damagePerTick = entry.damagePerTick;
        dungeon.wallClockInterval = true;
    }
    return dungeon;
}

std::string hxDungeonData::getDungeonName() const {
    return getDungeonText("name_dungeon_", type);
}

std::string hxDungeonData::getDungeonDesc() const {
    return getDungeonText("desc_dungeon_", type);
}

std::string hxDungeonData::getDungeonDetailDesc() const {
    return getDungeonText("detail_desc_dungeon_", type);
}

std::string hxDungeonData::getDungeonMoreDetailDesc() const {
    return getDungeonText("more_detail_desc_dungeon_", type);
}

// The three day rules look only at the stamp's day. AfterConquest ignores the stamp and asks the
// player's record, and Never falls through to false.
bool hxDungeonData::isOpenedDungeon(const hxNMTimeStamp& stamp) const {
    // An unset stamp has day -1, which is neither odd nor even here.
    const int day = stamp.dateData.day;
    switch (openRule) {
        case DungeonOpenRule::Always: return true;
        case DungeonOpenRule::OddDays: return day % 2 == 1;
        case DungeonOpenRule::EvenDays: return day % 2 == 0;
        case DungeonOpenRule::PrimeDays: return isPrimeDay(day);
        case DungeonOpenRule::AfterConquest: return playerRecord().conquerCount > 0;
        case DungeonOpenRule::Never: break;
    }
    return false;
}

hxStageData hxDungeonData::getDungeonStageData(int level) const {
    // This is a copy, so scaling does not touch the manager's stage and levels do not build up
    // over repeated calls.
    hxStageData stage = hxStageManager::getInstance()->getStageData(stageIndex);
    stage.isDungeon = true;
    // Must be set before the scaling, since both functions below choose their figures by it.
    stage.dungeonType = type;
    scaleHumans(stage, level);
    scaleReward(stage, level);
    return stage;
}
