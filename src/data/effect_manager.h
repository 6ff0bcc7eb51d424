#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "data/effect_data.h"
#include "data/sheet_reader.h"
#include "engine/singleton.h"

// The effect sheet: the blend mode and scale of each effect sprite.
class hxEffectManager : public hxSingleton<hxEffectManager>, public hxSheetReader {
public:
    // Empties the table, and with `load` reads the sheet.
    void init(bool load);

    // An unknown id gives a default record.
    const hxEffectData& getEffectData(std::string_view id) const;

private:
    void paraseData(const SheetRow& row) override;

    std::map<std::string, hxEffectData, std::less<>> m_effects;
};
