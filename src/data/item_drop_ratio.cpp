/*
 * Draws a dropped item's grade from a weighted list and finds the span of grades in it.
 */
#include "data/item_drop_ratio.h"

#include <algorithm>

#include "engine/game_math.h"

namespace {

constexpr int kDefaultGrade = 1;
constexpr int kBeyondAnyGrade = 999999;

}  // namespace

int getItemGrade(const std::vector<hxItemDropRatio>& list) {
    // Weights keep the list's order, so the drawn position also indexes the list.
    std::vector<float> weights(list.size());
    std::ranges::transform(list, weights.begin(), &hxItemDropRatio::ratio);
    const std::optional<int> drawn = drawByWeight(weights);
    return drawn ? list[*drawn].grade : kDefaultGrade;
}

GradeRange getItemGradeFromTo(const std::vector<hxItemDropRatio>& list) {
    // Starts inside out so that the first entry replaces both ends.
    GradeRange range{kBeyondAnyGrade, -kBeyondAnyGrade};
    for (const hxItemDropRatio& entry : list) {
        range.lowest = std::min(range.lowest, entry.grade);
        range.highest = std::max(range.highest, entry.grade);
    }
    return range;
}
