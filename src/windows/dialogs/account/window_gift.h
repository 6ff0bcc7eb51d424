// The content of the message window: lists the gifts and hands them out. A gift is granted and saved before the server
// hears of it.
#pragma once

#include <string>
#include <vector>

#include "hud/grids/inventory_listener.h"
#include "online/network_listener.h"
#include "windows/dialogs/account/tab_content.h"

class hxWindowGift : public TabContent, public hxNetworkListener, public hxInventoryListener {
public:
    static constexpr int kReceiveAllButtonId = 0;

    void initWindow(const CVector2<float>& frameCorner);

    void connectResult(int serial, bool success, const std::string& body, const std::string& tag,
                       const json::Value& result) override;
    void selectInventory(hxInventoryCommonLayer* grid, int cellIndex, bool byTouch,
                         const CVector2<float>& posInCell) override;

private:
    static constexpr int kNotSent = -1;

    void requestGiftList();
    void refreshWindow();
    void initGiftListWindow();
    void addGiftButton();
    void menuCallback(int id);
    // Grants the gift with that key, or all of them, and answers the keys of those granted.
    std::vector<std::string> getGift(std::string key);
    void receiveGift(const std::string& key);

    platform::Weak<Node> m_list;  // The grid, or the text that stands for an empty one.
    platform::MenuItem* m_bottomButton = nullptr;
    platform::MenuItem* m_closeButton = nullptr;
    int m_listSerial = kNotSent;
    int m_reportSerial = kNotSent;
};
