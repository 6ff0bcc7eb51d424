// The content of a ranking window: asks the server for one ranking, and lists its leaders and the player's own row.
#pragma once

#include <string>

#include "online/network_listener.h"
#include "windows/dialogs/account/tab_content.h"

class hxWindowRankingNormal : public TabContent, public hxNetworkListener {
public:
    static constexpr int kNone = -1;

    // Either the ranking type or the dungeon is kNone.
    void initWindow(int rankingType, const CVector2<float>& frameCorner, int dungeonType);
    void menuCallback(platform::MenuItem* sender);

    void connectResult(int serial, bool success, const std::string& body, const std::string& tag,
                       const json::Value& result) override;

private:
    void requestRanking();
    std::string getScoreTitle() const;
    void initRankingList();
    void showRanking(int row, bool isMe, int order, const std::string& nickname, const std::string& score);

    int m_rankingType = kNone;
    int m_dungeonType = kNone;
    int m_requestSerial = kNone;
};
