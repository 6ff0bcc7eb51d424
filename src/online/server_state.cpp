/*
 * Defines the shared reply state, with both flags cleared at the start.
 */
#include "online/server_state.h"

bool g_invalidNickname = false;
bool g_updateAccountExistUser = false;
hxDateData LAST_NOTICE_DATE;
json::Value g_rankingData;
json::Value g_myRankingData;
