// What the game server's replies leave behind for the dialogs to read.
#pragma once

#include "json/json.h"
#include "progress/date_data.h"

/// Whether the latest reply refused a nickname.
extern bool g_invalidNickname;
extern bool g_updateAccountExistUser;
extern hxDateData LAST_NOTICE_DATE;

/// The leading rows and the player's own row. A row has "user_id", "order", "nickname" and "score" (a text).
extern json::Value g_rankingData;
extern json::Value g_myRankingData;
