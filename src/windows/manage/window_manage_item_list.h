// One tab of the item page: the player's items of one type, which are levelled up with intelligence.
#pragma once

#include <vector>

#include "data/equip_type.h"
#include "windows/manage/window_manage_common.h"

struct hxItemData;
struct hxItemInventoryData;

class hxWindowManageItemList : public hxWindowManageCommon {
public:
    void initItem(EquipType equipType);

private:
    void makeItemBoard(int board);
    void updateBoard();
    void updateItemInfo(int board);
    void updateItemIcon(int board, const hxItemData& row, const hxItemInventoryData& item);
    void updateItemUpgradeInfo(int board, const hxItemData& row, const hxItemInventoryData& item);
    void checkAndRemoveNewMark(int board, bool refresh, bool save);

    void clickBoard(int board, const CVector2<float>& point) override;
    void doBoardAction(int board) override;

    // By board.
    std::vector<long long> m_itemIds;
    std::vector<platform::Node*> m_itemIcons;
};
