/*
 * Works out an item's upgrade price, starting bonus and level cap from its grade and level.
 */
#include "data/item_data.h"

#include "engine/lib.h"

namespace {

constexpr int kLevelsAboveGrade = 19;
constexpr int kLowestRollPercent = 95;
constexpr int kHighestRollPercent = 105;

}  // namespace

hxGameResourceData hxItemData::getUpgradeAsset(int grade, int level) const {
    // The halved grade is rounded down: grade 3 at level 5 costs 4 * 2 + 3 + 2 = 13.
    return {Asset::Intelligence, (level - 1LL) * (grade / 2 + 1) + grade + 2};
}

hxGameObjectStat hxItemData::getRandomBaseIncZombie() const {
    hxGameObjectStat rolled = stat;
    for (float& value : rolled.values) {
        if (value > 0) {
            value = value * static_cast<float>(hxLib::nextRandom(kLowestRollPercent, kHighestRollPercent)) * 0.01f;
        } else {
            value = 0;
        }
    }
    return rolled;
}

bool hxItemData::isMaxLevel(int grade, int level) const {
    return level >= getMaxItemLevel(grade);
}

// Grade 1 ends at level 20, grade 5 at 24.
int getMaxItemLevel(int grade) {
    return grade + kLevelsAboveGrade;
}
