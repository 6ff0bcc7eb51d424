// The game service's achievements, by their slots for `hxGame::unlockAchievement`.
#pragma once

namespace Trophy {

enum : int {
    FirstConquest,
    Conquests22,
    Conquests100,
    Intelligence100,
    Intelligence1000,
    Intelligence10000,
    Nickname,
    BaseHealthLevel10,
    FirstRegion,
    QuestLevelUps10,
    TapDamageLevel10,
    Souls10Billion,
    Conquests666,
    EarlyConquest,
};

}  // namespace Trophy
