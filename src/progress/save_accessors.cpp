// The side of hxSave that play goes through: the wallet, upgrade values, achievements and tutorial bits.
#include <algorithm>

#include "battle/map/game_map.h"
#include "battle/stage/stage_progress.h"
#include "data/game_object_manager.h"
#include "data/stage_data.h"
#include "engine/logger.h"
#include "engine/sprites/effects.h"
#include "flow/achievement_manager.h"
#include "flow/game.h"
#include "platform/base/numeric.h"
#include "progress/save.h"
#include "progress/wrapping.h"

namespace {

void updateAchievements() {
    // The manager may be absent, and then the wallet change simply goes through without this step.
    if (auto* achievements = hxAchievementManager::getInstance()) achievements->updateAchievementProgress(false);
}

// Guards the index into the achievement arrays. The callers pass their own __func__ down, so the
// log names the public method that received the bad number.
bool checkAchievement(int achievement, const char* operation) {
    if (achievement >= 0 && achievement < hxGameProgressData::kAchievementSlotCount) return true;
    hxLogger::log(LogLevel::Error, "hxSave::%s achievement = %d", operation, achievement);
    return false;
}

// Both public level queries end here and differ only in the name they log. A number that passes
// the check needs an existing achievement manager.
int getReachedLevel(const hxGameProgressData& progress, int achievement, const char* operation) {
    if (!checkAchievement(achievement, operation)) return -1;
    return hxAchievementManager::getInstance()->getClearedAchieveLevelByProgress(
        achievement, progress.achievementProgress[achievement]);
}

// Null unless a dungeon is being played.
const hxStageData* getRunningDungeon() {
    // Any link of this chain can be missing outside play, so each is tested before the next is
    // asked. The result points at data held elsewhere and is meant to be used at once, not kept.
    const hxGame* game = hxGame::getInstance();
    const hxGameMap* map = game ? game->getCurrentGameMap() : nullptr;
    const hxStageProgress* stage = map ? map->getCurrentStageProgress() : nullptr;
    return stage && stage->getCurrentStageData().isDungeon ? &stage->getCurrentStageData() : nullptr;
}

bool isIgnoredInDungeon(MainUpgrade upgrade) {
    return upgrade == MainUpgrade::PopulationCap || upgrade == MainUpgrade::TapDamage ||
           upgrade == MainUpgrade::TapCriticalChance || upgrade == MainUpgrade::TapRadius;
}

}  // namespace

void hxSave::setAsset(Asset slot, long long amount) {
    // Only the balance changes; the earned and spent sums stay as they are.
    m_progress.asset.setValue(slot, amount);
    updateAchievements();
}

void hxSave::addAsset(Asset slot, long long amount) {
    m_progress.asset.addValue(slot, amount);
    // assetSum gathers what was earned. Spending lowers the balance and leaves this sum alone.
    m_progress.assetSum.addValue(slot, amount);
    if (slot == Asset::Intelligence) {
        // Intelligence has a second running total in the play statistics, which must grow along
        // with the sum.
        long long& total = m_progress.gamePlayStatistics.total_intelligence;
        total = wrappingAdd(total, amount);
    }
    updateAchievements();
}

void hxSave::addAsset(const hxGameResourceData& bundle) {
    // Neither assetSum nor the intelligence total is touched here, so a reward that should count
    // as earned has to go through the single-slot form.
    for (Asset slot : kAssetSlots)
        m_progress.asset.addValue(slot, bundle.getValue(slot));
}

void hxSave::useAsset(Asset slot, long long amount) {
    spend(slot, amount);
    updateAchievements();
}

void hxSave::useAsset(const hxGameResourceData& cost) {
    for (Asset slot : kAssetSlots)
        spend(slot, cost.getValue(slot));
}

void hxSave::spend(Asset slot, long long amount) {
    // The balance stops at zero, but the full amount is recorded as used: spending 50 out of 30
    // leaves 0 and adds 50 to assetUse. A caller that must refuse such a purchase asks
    // isCanUseAsset first.
    m_progress.asset.setValue(slot, std::max(wrappingSubtract(getAsset(slot), amount), 0LL));
    m_progress.assetUse.addValue(slot, amount);
}

bool hxSave::isCanUseAsset(const hxGameResourceData& cost) const {
    // Each slot must cover its own cost, and an exact match is enough. A surplus in one slot does
    // not make up for another.
    return std::ranges::all_of(kAssetSlots, [&](Asset slot) { return isCanUseAsset(slot, cost.getValue(slot)); });
}

void hxSave::endFoundationEffect() {
    --g_foundationEffectSize;
}

long long hxSave::getMainUpgradeValue(MainUpgrade upgrade, bool forStage) const {
    // This is a copy, so resetting it for a dungeon leaves the player's saved level and grade
    // alone.
    UpgradeRank rank = m_progress.getMainUpgradeData(upgrade);
    if (const hxStageData* dungeon = forStage ? getRunningDungeon() : nullptr) {
        // A dungeon with its own spawn limit replaces the upgrade's value outright. Without one,
        // the population cap goes on to the next line and counts as not upgraded, like the tap
        // upgrades listed in isIgnoredInDungeon.
        if (upgrade == MainUpgrade::PopulationCap && dungeon->zombieMaxSpawnSize > 0)
            return dungeon->zombieMaxSpawnSize;
        if (isIgnoredInDungeon(upgrade)) rank = {};
    }

    // The sheet states an upgrade's effect in its population column, which grows like a quest's.
    hxGameObjectData data = hxGameObjectManager::getInstance()->getGameObjectData(getMainUpgradeId(upgrade));
    data.updateGameObjectDataByLevel(rank.getGrade(), rank.getLevel(), {}, false, /*inQuest=*/true);
    return data.population;
}

long long hxSave::getAchievementProgress(int achievement) const {
    return checkAchievement(achievement, __func__) ? m_progress.achievementProgress[achievement] : -1;
}

void hxSave::setAchievementProgress(int achievement, long long progress) {
    if (checkAchievement(achievement, __func__)) m_progress.achievementProgress[achievement] = progress;
}

int hxSave::getAchievmentReceivedRewardLevel(int achievement) const {
    return checkAchievement(achievement, __func__) ? m_progress.achievementReceivedLevel[achievement] : -1;
}

void hxSave::setAchievmentReceivedRewardLevel(int achievement, int level) {
    if (checkAchievement(achievement, __func__)) m_progress.achievementReceivedLevel[achievement] = level;
}

int hxSave::getClearedAchievementLevel(int achievement) const {
    return getReachedLevel(m_progress, achievement, __func__);
}

int hxSave::getCurrentProgressAchieveLevelByProgress(int achievement) const {
    return getReachedLevel(m_progress, achievement, __func__);
}

bool hxSave::isReceivedAchievement(int achievement, int level) const {
    // Reaching a level includes those below it: a stored 3 answers true for 1, 2 and 3. A number
    // without a slot reads as -1 and so counts as not received from level 0 up.
    return getAchievmentReceivedRewardLevel(achievement) >= level;
}

void hxSave::setCompleteTutorial(long long bits, bool complete) {
    // Several bits can change at once while the others stay. Starting from binary 0101, completing
    // 0010 gives 0111, and clearing 0100 gives 0001.
    m_progress.tutorial = complete ? m_progress.tutorial | bits : m_progress.tutorial & ~bits;
}

long long applyUpgradePercent(long long amount, MainUpgrade upgrade) {
    // False asks for the plain upgrade value, so the rules of a running dungeon do not apply here.
    const auto percent = static_cast<float>(hxSave::getInstance()->getMainUpgradeValue(upgrade, false));
    // At 150 percent an amount of 200 becomes 300; a fraction in the result is cut off, not
    // rounded.
    return platform::truncateTo(static_cast<float>(amount) * (percent * 0.01f));
}
