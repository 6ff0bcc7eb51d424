// One owned item in detail. It can be taken off its wearer here, and sold once nobody wears it.
#pragma once

#include "hud/popups.h"
#include "progress/game_resource_data.h"
#include "windows/dialogs/window_common.h"

struct hxItemInventoryData;

class hxWindowItemInfo : public hxWindowCommon, public hxPopupWindowListener {
public:
    enum Button { kSell = 1000, kRelease, kEquip };

    static hxWindowItemInfo* make(Node* parent, int zOrder, long long uniqueIndex) {
        return open<hxWindowItemInfo>(parent, zOrder, uniqueIndex);
    }

    void initWindow(long long uniqueIndex);
    void clickPopupWindow(int popupId, int buttonIndex, void* userData) override;

private:
    const hxItemInventoryData& item() const;
    void initItemInfo();
    void updateItemInfo();
    void updateMenuButton();
    void menuCallback(int id);
    void clickSellItem();
    void doSellItem();
    void releaseItem();
    // Items are put on in the zombie's dialog, so no button leads here.
    void equipItem() {}

    long long m_uniqueIndex = -1;
    hxGameResourceData m_refund;
    PopupQuestion m_sellQuestion;
    platform::Weak<Node> m_icon;
    platform::MenuItem* m_sellButton = nullptr;
    platform::MenuItem* m_releaseButton = nullptr;
};
