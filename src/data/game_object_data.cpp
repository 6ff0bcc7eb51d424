// The growth curves. Players see these figures and saves hold amounts paid at them, so the precision and the order
// of every operation are deliberate.

#include "data/game_object_data.h"

#include <algorithm>

#include "platform/base/numeric.h"
#include "progress/game_object_stat.h"
#include "progress/game_progress_data.h"
#include "progress/save.h"

namespace {

using platform::truncateTo;

constexpr double kSpawnIntervalPerGrade = 0.05;
constexpr float kPercent = 0.01f;
constexpr Asset kPricedAssets[] = {Asset::Gold, Asset::Intelligence, Asset::Heart, Asset::Soul, Asset::ConquestPoint};

// Dear upgrades grow by only a share of their rate, which keeps late levels within reach.
struct CostDamping {
    long long above;
    double share;
};
constexpr CostDamping kCostDampings[] = {{999'999'999, 0.1}, {499'999'999, 0.2}, {99'999'999, 0.3}, {49'999'999, 0.5}};

// `base` plus a share of itself for every rank above the first.
long long growLinearly(long long base, int rank, float sharePerRank) {
    // The product is exact before it is rounded to a float, however large the base.
    const __int128 steps = (__int128{rank} - 1) * base;
    return truncateTo(static_cast<float>(base) + static_cast<float>(steps) * sharePerRank);
}

long long multiply(long long amount, float factor) {
    return truncateTo(static_cast<float>(amount) * factor);
}

long long addPercent(long long amount, float percent) {
    const float base = static_cast<float>(amount);
    return truncateTo(base + percent * base * kPercent);
}

float getCostFactor(long long cost, float growth) {
    for (const CostDamping& damping : kCostDampings) {
        if (cost > damping.above) return static_cast<float>(1.0 + static_cast<double>(growth - 1.0f) * damping.share);
    }
    return growth;
}

// `step` applied to `value` `times` times. A step that leaves the value as it was will leave it so for ever, so the
// loop ends there: a hand-edited level in the billions must not freeze the pages.
template <typename T>
T repeat(T value, int times, auto step) {
    for (int done = 0; done < times; ++done) {
        const T next = step(value);
        if (next == value) break;
        value = next;
    }
    return value;
}

// A copy of `cost` with `grow` applied to each currency that it asks for.
hxGameResourceData growCost(hxGameResourceData cost, auto grow) {
    for (const Asset asset : kPricedAssets) {
        if (const long long amount = cost.getValue(asset); amount > 0) cost.setValue(asset, grow(amount));
    }
    return cost;
}

}  // namespace

bool hxGameObjectData::isCanAttack(int targetTypeFlags) const {
    const int mask = requireAttackType != 0 ? requireAttackType : attackType;
    return (targetTypeFlags & mask) != 0;
}

long long hxGameObjectData::getHealthByLevel(int grade, int level) const {
    return growLinearly(growLinearly(health, grade, INC_HEALTH_BY_GRADE), level, incHealthPerLevel);
}

long long hxGameObjectData::getDamageByLevel(int grade, int level) const {
    return growLinearly(growLinearly(skills[0].damage, grade, INC_DAMAGE_BY_GRADE), level, incDamagePerLevel);
}

float hxGameObjectData::getMoveSpeedByLevel(int /*grade*/, int /*level*/) const {
    return moveSpeed;
}

float hxGameObjectData::getSpawnTimeIntervalByLevel(int grade, int level) const {
    const double gradeSteps = static_cast<float>(grade - 1) * spawnTimeInterval;
    const float interval = static_cast<float>(spawnTimeInterval + gradeSteps * kSpawnIntervalPerGrade);
    const float factor = decSpawnIntervalPerLevel;
    return std::max(repeat(interval, level - 1, [factor](float reached) { return reached * factor; }),
                    minSpawnTimeInterval);
}

long long hxGameObjectData::getPopulationByLevelInQuest(int level) const {
    if (incDamageAdd) {
        return truncateTo(static_cast<float>(population) + static_cast<float>(level - 1) * incDamagePerLevel);
    }
    const float factor = incDamagePerLevel;
    return repeat(population, level - 1, [factor](long long reached) { return multiply(reached, factor); });
}

hxGameResourceData hxGameObjectData::getUpgradeAssetByLevel(int grade, int level) const {
    return growCost(upgradeAsset, [&](long long base) {
        const float growth = incUpgradeAssetPerLevel;
        return repeat(growLinearly(base, grade, INC_UPGRADE_ASSET_BY_GRADE), level - 1,
                      [growth](long long cost) { return multiply(cost, getCostFactor(cost, growth)); });
    });
}

hxGameResourceData hxGameObjectData::getBuyAssetByLevel(int grade, int /*level*/) const {
    return growCost(buyAsset, [grade](long long base) { return growLinearly(base, grade, INC_BUY_ASSET_BY_GRADE); });
}

int hxGameObjectData::getNewLevel(int level, bool& maxed) const {
    maxed = level >= maxLevel;
    return maxed ? -1 : level + 1;
}

void hxGameObjectData::updateGameObjectDataByLevel(int grade, int level, const std::vector<long long>& equippedItems,
                                                   bool flag, bool inQuest) {
    health = getHealthByLevel(grade, level);
    moveSpeed = getMoveSpeedByLevel(grade, level);
    spawnTimeInterval = getSpawnTimeIntervalByLevel(grade, level);
    skills[0].damage = getDamageByLevel(grade, level);

    const int costLevel = level - startLevel + 1;
    upgradeAsset = getUpgradeAssetByLevel(grade, costLevel);
    buyAsset = getBuyAssetByLevel(grade, costLevel);

    if (!equippedItems.empty()) applyEquippedItem(equippedItems, flag);
    if (inQuest) population = getPopulationByLevelInQuest(level);
}

void hxGameObjectData::applyEquippedItem(const std::vector<long long>& uniqueItemIds, bool /*flag*/) {
    const hxGameObjectStat bonus = playerRecord().getItemStatSum(uniqueItemIds);
    if (const float percent = bonus[ItemStat::Damage]; percent > 0) {
        skills[0].damage = addPercent(skills[0].damage, percent);
    }
    if (const float percent = bonus[ItemStat::Health]; percent > 0) health = addPercent(health, percent);
    if (const float percent = bonus[ItemStat::MoveSpeed]; percent > 0) moveSpeed += percent * moveSpeed * kPercent;
    if (const float percent = bonus[ItemStat::SpawnInterval]; percent > 0) {
        spawnTimeInterval -= percent * spawnTimeInterval * kPercent;
    }
    spawnTimeInterval = std::max(spawnTimeInterval, minSpawnTimeInterval);
}
