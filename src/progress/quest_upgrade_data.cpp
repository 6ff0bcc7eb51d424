/*
 * Grows a quest's sheet record to the saved level, and carries the three saved fields to and from
 * JSON.
 */
#include "progress/quest_upgrade_data.h"

#include "data/game_object_manager.h"
#include "json/json.h"
#include "progress/object_ids.h"

hxGameObjectData hxQuestUpgradeData::getQuestObjectData(int questIndex) const {
    hxGameObjectData quest = hxGameObjectManager::getInstance()->getGameObjectData(getQuestId(questIndex));
    quest.updateGameObjectDataByLevel(/*grade=*/1, level, {}, false, /*inQuest=*/true);
    return quest;
}

json::Value hxQuestUpgradeData::makeJsonValue() const {
    return json::Object{{"isOpened", isOpened}, {"level", level}, {"progressTime", progressTime}};
}

void hxQuestUpgradeData::initFromJsonValue(const json::Value& value) {
    isOpened = value["isOpened"].asBool();
    // Only the level passes its own fallback, so a fresh record whose stored level is missing
    // stays at 1.
    level = value["level"].asInt(level);
    progressTime = value["progressTime"].asFloat();
}
