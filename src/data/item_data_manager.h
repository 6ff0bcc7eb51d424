#pragma once

#include <map>
#include <vector>

#include "data/item_data.h"
#include "data/sheet_reader.h"
#include "engine/singleton.h"

// The item sheet, and the draws that drops, gifts and purchases make from it.
class hxItemDataManager : public hxSingleton<hxItemDataManager>, public hxSheetReader {
public:
    static constexpr int kAnyGrade = -1;
    static constexpr int kNoItem = -1;

    void init();

    // An unknown index gives an empty row, whose index is kNoItem.
    const hxItemData& getItemData(int index) const;
    // The index of every row in sheet order.
    const std::vector<int>& getItemIdList() const { return m_indexes; }
    // In ascending order, the items of a type that come in a grade.
    std::vector<int> getItemIdList(int grade, EquipType equipType) const;
    // One of those, or kNoItem.
    int getRandomItem(int grade, EquipType equipType) const;

private:
    void paraseData(const SheetRow& row) override;

    std::map<int, hxItemData> m_items;
    std::vector<int> m_indexes;
};
