// One score for one of the game server's rankings.
#pragma once

enum hxRankingType : int {
    kRankingConquestCount = 0,
    kRankingBestConquestTime = 1,  ///< In seconds; lower is better.
    kRankingHighestStage = 2,
    kRankingTotalIntelligence = 4,
};

struct hxRankingData {
    int type = kRankingConquestCount;
    long long score = 0;
};
