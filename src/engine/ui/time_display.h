// Durations as the player reads them, in the units of the string sheet or as a clock.
#pragma once

#include <string>

/// The two largest units, leaving out a second one of 0; "0" for a negative duration.
std::string getSmallTimeString(long long seconds);
/// Whole minutes, or seconds when under a minute.
std::string getSmallTimeStringForBuff(int seconds);
/// The largest whole unit alone; "0" for a negative duration.
std::string getTimeStringForGift(int seconds);

/// Two-digit minutes and seconds.
std::string getTimeStringMS(int seconds, char separator);
/// Two-digit hours and minutes.
std::string getTimeStringHM(int seconds, char separator);
