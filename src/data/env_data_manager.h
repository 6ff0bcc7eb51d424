#pragma once

#include <map>

#include "data/env_data.h"
#include "data/sheet_reader.h"
#include "engine/singleton.h"

// The environment sheet.
class hxEnvDataManager : public hxSingleton<hxEnvDataManager>, public hxSheetReader {
public:
    void init();

    // An unknown index is entered with an empty record.
    hxEnvData getEnvData(int index) { return m_environments[index]; }

private:
    void paraseData(const SheetRow& row) override;

    std::map<int, hxEnvData> m_environments;
};
