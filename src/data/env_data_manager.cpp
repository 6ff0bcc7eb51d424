/*
 * Loads the environment sheet into a map. Clearing comes first because emplace keeps a record
 * already stored under an index.
 */
#include "data/env_data_manager.h"

void hxEnvDataManager::init() {
    m_environments.clear();
    readSheet("env_data");
}

void hxEnvDataManager::paraseData(const SheetRow& row) {
    const int index = row.integer("index");
    m_environments.emplace(index, hxEnvData{index, row.text("file"), row.text("backcolor_id")});
}
