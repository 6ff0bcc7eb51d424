/*
 * Handles the equipment, portrait, grade-up terms and JSON form of one kind's record. Worn items
 * live in a fixed array of unique indices where a negative number means empty, and the queries,
 * changes and saving all work on that array. The record does not know its own kind, so callers
 * pass the kind or list index where game data is needed.
 */
#include "progress/zombie_upgrade_data.h"

#include <algorithm>
#include <iterator>

#include "data/game_object_manager.h"
#include "engine/ui/layout.h"
#include "progress/json_fields.h"
#include "progress/object_ids.h"
#include "windows/dialogs/widget_builders.h"

namespace {

// By the grade to be reached.
constexpr std::array<int, MAX_ZOMBIE_GRADE + 1> GRADE_UP_REQUIRE_RESOURCE = {0, 0, 1, 2, 3, 5};
constexpr std::array<float, MAX_ZOMBIE_GRADE + 1> kGradeUpPercent = {0, 0, 100, 100, 100, 100};

constexpr platform::Vec2 kStarRowCentre{91.0f, 11.0f};

bool isInGradeTables(int grade) {
    return grade >= 0 && grade <= MAX_ZOMBIE_GRADE;
}

const hxGameObjectData& getUserZombieData(int kind) {
    return hxGameObjectManager::getInstance()->getGameObjectData(getUserZombieIdByIndex(kind));
}

}  // namespace

std::vector<long long> hxZombieUpgradeData::getEquippedItemList() const {
    std::vector<long long> items;
    std::ranges::copy_if(m_equipSlots, std::back_inserter(items), [](long long item) { return item >= 0; });
    return items;
}

bool hxZombieUpgradeData::isEquippedItem(long long uniqueIndex) const {
    // Without the sign test, -1 would match an empty slot and count as worn.
    return uniqueIndex >= 0 && std::ranges::find(m_equipSlots, uniqueIndex) != m_equipSlots.end();
}

void hxZombieUpgradeData::equipItem(int slot, long long uniqueIndex) {
    // An item already in the slot is overwritten without notice to the caller; a slot outside 0 to
    // 8 is ignored.
    if (slot >= 0 && slot < kEquipSlotCount) m_equipSlots[slot] = uniqueIndex;
}

bool hxZombieUpgradeData::unequipItem(long long uniqueIndex) {
    const auto slot = std::ranges::find(m_equipSlots, uniqueIndex);
    if (slot == m_equipSlots.end()) return false;
    *slot = kEmptySlot;
    return true;
}

hxGxSprite* hxZombieUpgradeData::getIcon(int kind, int grade, bool showStars) const {
    hxGxSprite* icon = ui::makeSprite(getUserZombieData(kind).playIcon);
    icon->setAnchorPoint(platform::kAnchorLeft);
    if (showStars) drawGradeStar(icon, grade, kStarRowCentre, 1.0f);
    return icon;
}

hxGxSprite* hxZombieUpgradeData::getIcon(int kind, bool showStars) const {
    return getIcon(kind, getGrade(), showStars);
}

hxGameResourceData hxZombieUpgradeData::getRequireGradeUpResource(int targetGrade) {
    // Going from grade 3 to 4 passes 4 and costs 3 points. Outside the tables the cost is 0, but
    // the success chance is 0 as well.
    return {Asset::ConquestPoint, isInGradeTables(targetGrade) ? GRADE_UP_REQUIRE_RESOURCE[targetGrade] : 0};
}

float hxZombieUpgradeData::getGradeUpSuccessProbability(int targetGrade) {
    return isInGradeTables(targetGrade) ? kGradeUpPercent[targetGrade] : 0.0f;
}

json::Value hxZombieUpgradeData::makeJsonValue() const {
    json::Object object = UpgradeRank::makeJsonValue().asObject();
    object["isOpened"] = isOpened;
    object["isActivated"] = isActivated;
    object["equipItem"] = makeJsonArray(m_equipSlots, amountToJson);
    return object;
}

void hxZombieUpgradeData::initFromJsonValue(int index, const json::Value& value) {
    // The rank must be loaded first, because the start level check at the end reads it.
    UpgradeRank::initFromJsonValue(value);
    isOpened = value["isOpened"].asBool();
    isActivated = value["isActivated"].asBool();
    const json::Array& items = value["equipItem"].asArray();
    // Surplus saved entries are dropped, and slots beyond a shorter list keep what they held,
    // which is empty in a new record.
    for (std::size_t slot = 0; slot < std::min(items.size(), m_equipSlots.size()); ++slot) {
        m_equipSlots[slot] = amountFromJson(items[slot]);
    }

    // Unused records are saved with level -1, so this is a kind that came into play after the save was made.
    if (getLevel() < 0 && index < kUserZombieCount) setLevel(getUserZombieData(index).startLevel);
}
