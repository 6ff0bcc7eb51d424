/*
 * Carries the whole dataState word to and from JSON, so bits beside kNewMark survive.
 */
#include "progress/common_inventory_data.h"

#include "json/json.h"

json::Value hxCommonInventoryData::makeJsonValue() const {
    return json::Object{{"dataState", dataState}};
}

void hxCommonInventoryData::initFromJsonValue(const json::Value& value) {
    dataState = value["dataState"].asInt();
}
