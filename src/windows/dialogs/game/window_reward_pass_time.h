// Pays out what the horde earned while the game was closed, as it opens, and starts the game when the player closes it.
#pragma once

#include "windows/dialogs/window_common.h"

inline int MAX_AWAY_AUTO_TIME_HOUR = 72;
inline int MAX_CONTINUS_CONNECT_DAY = 7;

class hxWindowRewardPassTime : public hxWindowCommon {
public:
    static hxWindowRewardPassTime* make(Node* parent, int zOrder) {
        return open<hxWindowRewardPassTime>(parent, zOrder);
    }

    void initWindow();
    // A dialog that merely goes with its scene starts nothing.
    void closeWindow() override;

private:
    void listenForBackKey();
    void doRewardPassTime();
    void doRewardPassTime(int quest);
    void checkContinusConnectionAndReward();
    void showGains();
    void addTexts();

    int m_awaySeconds = 0;
    long long m_awaySouls = 0;
    int m_streakHearts = 0;
    int m_streakDay = 0;
};
