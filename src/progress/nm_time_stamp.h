// A moment on the game server's clock: the server's time at the last synchronisation plus what the
// device has counted since. Setting the device's clock therefore earns the player nothing.
#pragma once

#include <string>

#include "progress/date_data.h"

struct hxNMTimeStamp {
    long long serverTimeStamp = -1;  // seconds; negative while the stamp is not set
    long long clientPassMilliSec = -1;
    hxDateData dateData;  // of the synchronisation, not of the moment

    bool isSet() const { return serverTimeStamp >= 0; }

    // Whole seconds from the stamp to now; -1 when it is not set.
    int getPassSeconds() const;
    // Seconds from the midnight that began the stamp's day to the last synchronisation; -1 when
    // either is missing.
    int getPassSecondsAfterUTC0() const;
    // The date of the moment itself.
    hxDateData getRealDateData() const;

    json::Value makeJsonValue() const;
    void initFromJsonValue(const json::Value& value);

    bool operator==(const hxNMTimeStamp&) const = default;
};

// The last synchronisation. Until the first one, stamps measure the plain device clock.
extern long long g_syncServerTimeStamp;
extern long long g_syncLocalMilliSec;
extern hxDateData g_syncDateData;

// Anchors "now" to the time and date that the server has just reported.
void initNMDateData(long long serverSeconds, const std::string& dateText);
hxNMTimeStamp getNMTimeStamp();
