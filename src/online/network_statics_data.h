// Counters of the traffic with the game server. They live beside the player record but are never saved.
#pragma once

struct hxNetworkStaticsData {
    static constexpr int kNoTime = -1;

    void initStatics() { *this = {}; }
    void addServerGap(float gapMs);
    void addResponseTime(long ms);
    void addSendLength(int bytes) { sentBytes += bytes; }
    void addReceiveLength(int bytes) { receivedBytes += bytes; }

    int receivedBytes = 0;
    int sentBytes = 0;

    int averageResponseMs = 0;
    int totalResponseMs = 0;
    int longestResponseMs = kNoTime;
    int shortestResponseMs = kNoTime;
    int responseCount = 0;

    float serverGapSumMs = 0.0f;
    float averageServerGapSeconds = 0.0f;
    int serverGapCount = 0;
};
