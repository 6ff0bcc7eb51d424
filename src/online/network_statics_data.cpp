/*
 * Folds each new sample into running totals and works the averages out again from them.
 */
#include "online/network_statics_data.h"

#include <algorithm>

void hxNetworkStaticsData::addServerGap(float gapMs) {
    serverGapSumMs += gapMs;
    ++serverGapCount;
    averageServerGapSeconds = serverGapSumMs / static_cast<float>(serverGapCount) / 1000.0f;
}

void hxNetworkStaticsData::addResponseTime(long ms) {
    const int time = static_cast<int>(ms);
    longestResponseMs = std::max(longestResponseMs, time);
    // The marker -1 lies below any real time, so a plain minimum would keep it; the first sample
    // replaces it instead.
    shortestResponseMs = shortestResponseMs == kNoTime ? time : std::min(shortestResponseMs, time);
    totalResponseMs += time;
    ++responseCount;
    averageResponseMs = totalResponseMs / responseCount;
}
