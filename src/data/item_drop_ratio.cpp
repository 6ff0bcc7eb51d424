#include "data/item_drop_ratio.h"

#include <algorithm>

#include "engine/lib.h"
#include "platform/base/numeric.h"

namespace {

constexpr int kDefaultGrade = 1;
constexpr int kBeyondAnyGrade = 999999;
// The draw is in whole numbers, so weights count to three decimals.
constexpr float kTicketsPerWeight = 1000.0f;

}  // namespace

int getItemGrade(const std::vector<hxItemDropRatio>& list) {
    if (list.empty()) return kDefaultGrade;

    float totalWeight = 0;
    for (const hxItemDropRatio& entry : list) {
        totalWeight += entry.ratio;
    }
    const auto roll =
        static_cast<float>(hxLib::nextRandom(0, platform::truncateTo<int>(totalWeight * kTicketsPerWeight - 1)));

    float tickets = 0;
    for (const hxItemDropRatio& entry : list) {
        tickets += entry.ratio * kTicketsPerWeight;
        if (tickets > roll) return entry.grade;
    }
    return kDefaultGrade;
}

GradeRange getItemGradeFromTo(const std::vector<hxItemDropRatio>& list) {
    GradeRange range{kBeyondAnyGrade, -kBeyondAnyGrade};
    for (const hxItemDropRatio& entry : list) {
        range.lowest = std::min(range.lowest, entry.grade);
        range.highest = std::max(range.highest, entry.grade);
    }
    return range;
}
