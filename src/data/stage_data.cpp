#include "data/stage_data.h"

#include <initializer_list>

#include "engine/lib.h"
#include "progress/game_progress_data.h"
#include "progress/save.h"

namespace {

// In percent, by the number of conquests; the last one holds from there on.
constexpr float kFirstClearDropRatios[] = {5.0f, 4.5f, 4.0f, 3.5f, 3.0f, 2.0f, 1.0f};
constexpr double kRepeatedClearDropShare = 0.1;

float getFirstClearDropRatio(int conquests) {
    const int last = std::ssize(kFirstClearDropRatios) - 1;
    return kFirstClearDropRatios[conquests >= 0 && conquests < last ? conquests : last];
}

int drawOneOf(std::initializer_list<int> choices) {
    return std::data(choices)[hxLib::nextRandom(0, static_cast<int>(choices.size()) - 1)];
}

}  // namespace

float hxStageData::getDropItemRatio(bool firstClear) const {
    if (isDungeon) return dropItemRatio;
    const float ratio = getFirstClearDropRatio(playerRecord().conquerCount);
    return firstClear ? ratio : static_cast<float>(ratio * kRepeatedClearDropShare);
}

void hxStageData::initArenaSpawnHumanIndex() {
    if (dungeonType < 0) return;
    // One from each group, so that every line-up has the same make. An arena row thus needs 12 spawn entries.
    arenaSpawnHumanIndexes = {drawOneOf({0, 1, 3}), drawOneOf({2, 4}), drawOneOf({5, 8}), drawOneOf({6, 7, 10}),
                              drawOneOf({9, 11})};
}
