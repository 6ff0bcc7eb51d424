#pragma once

#include <map>
#include <vector>

#include "data/sheet_reader.h"
#include "data/stage_data.h"
#include "engine/singleton.h"

// The stage sheet, and the endless regions that are generated beyond it.
class hxStageManager : public hxSingleton<hxStageManager>, public hxSheetReader {
public:
    void init();

    // The sheet's row; failing that, a generated stage above LAST_MADE_REGION and a default record below.
    hxStageData getStageData(int index) const;
    // A late region's look and human kinds with the last region's difficulty, raised by one level a stage.
    hxStageData makeStage(int index) const;
    // The index of every row in sheet order.
    const std::vector<int>& getStageIdList() const { return m_indexes; }

private:
    void paraseData(const SheetRow& row) override;
    std::vector<hxNpcSpawnData> readNpcSpawns(const SheetRow& row, int grade, int level) const;
    hxStageData getAuthoredStage(int index) const;

    std::map<int, hxStageData> m_stages;
    std::vector<int> m_indexes;
};
