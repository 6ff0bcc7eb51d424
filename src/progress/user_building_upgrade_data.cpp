/*
 * Adds the opened flag to the object the base class builds, so rank and flag share one flat JSON
 * object.
 */
#include "progress/user_building_upgrade_data.h"

#include "json/json.h"

json::Value hxUserBuildingUpgradeData::makeJsonValue() const {
    json::Object object = UpgradeRank::makeJsonValue().asObject();
    object["isOpened"] = isOpened;
    return object;
}

void hxUserBuildingUpgradeData::initFromJsonValue(const json::Value& value) {
    UpgradeRank::initFromJsonValue(value);
    isOpened = value["isOpened"].asBool();
}
