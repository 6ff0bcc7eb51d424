/*
 * Saves and loads level and grade; each falls back to its present value when loading.
 */
#include "progress/upgrade_rank.h"

#include "json/json.h"

json::Value UpgradeRank::makeJsonValue() const {
    return json::Object{{"level", m_level}, {"grade", m_grade}};
}

void UpgradeRank::initFromJsonValue(const json::Value& value) {
    m_level = value["level"].asInt(m_level);
    m_grade = value["grade"].asInt(m_grade);
}
