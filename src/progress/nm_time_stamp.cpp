/*
 * Measures time as the server's last report plus what the device has counted since. initNMDateData
 * stores the server's seconds, its date and the device's clock reading in three globals, and
 * getNMTimeStamp builds each new stamp from them. A stored stamp finds its age by comparing itself
 * with a freshly made one.
 */
#include "progress/nm_time_stamp.h"

#include "engine/lib.h"
#include "platform/base/numeric.h"
#include "progress/json_fields.h"
#include "progress/wrapping.h"

long long g_syncServerTimeStamp = 0;
long long g_syncLocalMilliSec = 0;
hxDateData g_syncDateData;

void initNMDateData(long long serverSeconds, const std::string& dateText) {
    g_syncServerTimeStamp = serverSeconds;
    g_syncDateData = getCurrentDateByString(dateText);
    g_syncLocalMilliSec = hxLib::getTimeMilliSec();
}

hxNMTimeStamp getNMTimeStamp() {
    return {g_syncServerTimeStamp, hxLib::getTimeMilliSec() - g_syncLocalMilliSec, g_syncDateData};
}

int hxNMTimeStamp::getPassSeconds() const {
    if (!isSet()) return -1;
    const hxNMTimeStamp now = getNMTimeStamp();
    // The two parts are subtracted separately because a synchronisation may lie between the
    // stamps. A stamp of 100 s and 5000 ms, compared with 110 s and 2000 ms, gives 10 - 3 = 7
    // seconds.
    const auto serverSeconds = static_cast<double>(wrappingSubtract(now.serverTimeStamp, serverTimeStamp));
    const auto clientMs = static_cast<double>(wrappingSubtract(now.clientPassMilliSec, clientPassMilliSec));
    return platform::truncateTo<int>(serverSeconds + clientMs * 0.001);
}

int hxNMTimeStamp::getPassSecondsAfterUTC0() const {
    if (!isSet()) return -1;
    hxDateData midnight = dateData;
    midnight.hour = 0;
    midnight.minute = 0;
    midnight.sec = 0.0f;
    return g_syncDateData.getSecondsGap(midnight);
}

hxDateData hxNMTimeStamp::getRealDateData() const {
    constexpr long long kMsPerSecond = 1000;
    hxDateData date = dateData;
    // Only whole seconds are added, so 2999 ms moves the date by 2. A date that is not set is
    // returned as it is.
    if (date.isSet()) date.addSeconds(static_cast<int>(clientPassMilliSec / kMsPerSecond));
    return date;
}

json::Value hxNMTimeStamp::makeJsonValue() const {
    return json::Object{
        {"serverTimeStamp", amountToJson(serverTimeStamp)},
        {"clientPassMilliSec", amountToJson(clientPassMilliSec)},
        {"dateData", dateData.makeJsonValue()},
    };
}

void hxNMTimeStamp::initFromJsonValue(const json::Value& value) {
    // A damaged stamp reads as not set: a server time of 0 would make it decades old.
    serverTimeStamp = value["serverTimeStamp"].asLongLong(-1);
    clientPassMilliSec = value["clientPassMilliSec"].asLongLong(-1);
    dateData.initFromJsonValue(value["dateData"]);
}
