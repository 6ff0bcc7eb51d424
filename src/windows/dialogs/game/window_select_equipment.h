// The owned items by equipment type, from which one zombie kind is dressed. An item can also be levelled here.
#pragma once

#include <array>
#include <vector>

#include "data/equip_type.h"
#include "hud/grids/inventory_listener.h"
#include "hud/new_mark.h"
#include "progress/game_resource_data.h"
#include "windows/dialogs/window_common.h"

class hxWindowZombieInfo;

class hxWindowSelectEquipment : public hxWindowCommon, public hxInventoryListener {
public:
    // The ids of the tabs are their equipment types.
    enum Button { kLevelUp = 2000, kGradeUp, kEquip, kRelease };

    // The zombie's own dialog, which may be null, is kept up to date.
    static hxWindowSelectEquipment* make(Node* parent, int zOrder, int kind, EquipType type,
                                         hxWindowZombieInfo* zombieInfo) {
        return open<hxWindowSelectEquipment>(parent, zOrder, kind, type, zombieInfo);
    }

    void initWindow(int kind, EquipType type, hxWindowZombieInfo* zombieInfo);
    void closeWindow() override;
    void update(float dt) override { updateNewMark(dt); }
    void selectInventory(hxInventoryCommonLayer* grid, int cellIndex, bool byTouch,
                         const CVector2<float>& posInCell) override;

private:
    static constexpr long long kNoItem = -1;

    void initSubMenus();
    void selectSubMenu(EquipType type);
    void initSubmenuItemList();
    void initScrollView();
    void updateCurrentItemExplanation();
    void updateButtons();
    void updateNewMark(float dt);

    void menuCallback(int id);
    void clickLevelUp();
    // An item keeps the grade it was found with, so no button leads here.
    void clickGradeUp() {}
    void clickEquip();
    void clickRelease();
    void showChange(int affectedKind);

    int m_kind = 0;
    EquipType m_type = EquipType::None;
    std::vector<long long> m_items;
    long long m_selectedItem = kNoItem;
    hxGameResourceData m_levelUpCost;
    bool m_hasChanged = false;

    std::array<platform::MenuItem*, kEquipTypeCount> m_tabs{};
    std::array<NewMark, kEquipTypeCount> m_newMarks;
    NewMarkTimer m_newMarkTimer;
    hxInventoryCommonLayer* m_grid = nullptr;
    platform::Weak<Node> m_gridHolder;
    platform::Weak<Node> m_buttons;
    platform::Weak<Node> m_costTag;
    platform::Weak<hxWindowZombieInfo> m_zombieInfo;
};
