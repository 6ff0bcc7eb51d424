// What decides, on a return from the background, whether the player has been away.
#pragma once

// When the app entered the background or an outside screen last reported back, by hxLib::getTimeMilliSec().
inline long long g_pauseTime = 0;

// Set before opening an outside screen (store, login, video), so that the time spent there is no absence.
inline bool g_isIgnorePassCheckTime = false;

// A shorter absence is neither rewarded nor a reason to restart.
inline int MIN_PASS_CHECK_SECONDS = 30;
