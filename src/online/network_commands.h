// The command numbers of the game-server protocol, and the requests that no screen owns.
#pragma once

#include <vector>

#include "online/ranking_data.h"

class hxNetworkListener;

/// What the game asks of the server.
enum hxNetCommand : int {
    NET_CMD_SERVER_INFO = 1,
    NET_CMD_UPLOAD_SAVE = 3,
    NET_CMD_DOWNLOAD_SAVE = 4,
    NET_CMD_REQUEST_USER_ID = 5,
    NET_CMD_CHANGE_LOGIN_TYPE = 6,
    NET_CMD_GIFT_LIST = 7,
    NET_CMD_RECEIVE_GIFT = 8,
    NET_CMD_ACCESS = 9,
    NET_CMD_RANKING = 10,
    NET_CMD_RANKING_SCORE = 11,
    NET_CMD_UPDATE_USER_INFO = 12,
    NET_CMD_NICKNAME = 14,
    NET_CMD_COMPLETE_TUTORIAL = 15,
    NET_CMD_START_DUNGEON = 17,
    NET_CMD_DUNGEON_RESULT = 19,
    NET_CMD_DUNGEON_RANKING = 20,
};

/// What a record of the server's reply tells the game.
enum hxServerCommand : int {
    SERVER_CMD_ERROR = 2000,
    SERVER_CMD_TIME = 2001,
    SERVER_CMD_SAVE_DATA = 2002,
    SERVER_CMD_USER_INFO = 2003,
    SERVER_CMD_RANKING = 2004,
    SERVER_CMD_ACCOUNT_EXIST = 2005,
    SERVER_CMD_START_DUNGEON = 2006,
    SERVER_CMD_DUNGEON_RESULT = 2007,
};

/// The store that this build is sold in, as the server numbers them.
inline constexpr int kVendorId = 1;

void netChangeLoginType(int loginType, hxNetworkListener* listener);
/// Reports the scores to the game service's leaderboards and to the server.
void netSendRankingScore(const std::vector<hxRankingData>& list);
/// Marks a milestone in the save and reports it, once. With `force` it is only reported, whatever the save says.
void netCheckAndSendCompleteTutorial(long long tutorialBit, bool force);
void netUpdateVendorId();
