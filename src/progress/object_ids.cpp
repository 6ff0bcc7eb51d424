/*
 * Builds ids by joining a fixed prefix to a number worked out from an index, and icon paths in the
 * same way from a grade. User zombies go through a table because their numbers have gaps and are
 * out of order.
 */
#include "progress/object_ids.h"

#include <array>

namespace {

// The position is the index in the player's records, so moving an entry would hand a record to
// another kind. Index 8 is zombie_10 and index 12 is zombie_16.
constexpr std::array<int, kUserZombieCount> USER_ZOMBIE_ID_NUMBERS = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 15, 14, 16, 12};
constexpr int kFirstUserBuildingNumber = 8;

std::string getGradeIconId(const char* prefix, int grade) {
    if (grade < 1 || grade > MAX_USER_GRADE) return "ui/sicon_0";
    return prefix + std::to_string(grade - 1);
}

}  // namespace

std::string getUserZombieIdByIndex(int index) {
    if (index < 0 || index >= kUserZombieCount) return {};
    return "zombie_" + std::to_string(USER_ZOMBIE_ID_NUMBERS[index]);
}

int getUserZombieIndexById(const std::string& id) {
    for (int index = 0; index < kUserZombieCount; ++index) {
        // Comparing with the forward function's own result keeps both directions in step when the
        // table changes.
        if (getUserZombieIdByIndex(index) == id) return index;
    }
    return -1;
}

std::string getUserHeroZombieIdByIndex(int index) {
    return "hzombie_" + std::to_string(index + 1);
}

std::string getUserBuildingIdByIndex(int index) {
    return "hbuilding_" + std::to_string(index + kFirstUserBuildingNumber);
}

std::string getQuestId(int index) {
    return "quest_" + std::to_string(index + 1);
}

std::string getMainUpgradeId(MainUpgrade upgrade) {
    return "main_" + std::to_string(static_cast<int>(upgrade) + 1);
}

std::string getIconIdByUserGrade(int grade) {
    return getGradeIconId("ui/sicon_", grade);
}

std::string getBigIconIdByUserGrade(int grade) {
    return getGradeIconId("play_icon/zicon_", grade);
}
