#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/game_object_data.h"
#include "data/sheet_reader.h"
#include "engine/singleton.h"

// The object sheet: one unscaled unit record per object id.
class hxGameObjectManager : public hxSingleton<hxGameObjectManager>, public hxSheetReader {
public:
    void init();

    // An unknown id gives a default record, whose id is empty. The reference dies with the next init().
    const hxGameObjectData& getGameObjectData(std::string_view id) const;
    const std::vector<std::string>& getSpawnNpcList() const { return m_spawnNpcs; }

private:
    void paraseData(const SheetRow& row) override;

    std::map<std::string, hxGameObjectData, std::less<>> m_records;
    std::vector<std::string> m_spawnNpcs;
};
