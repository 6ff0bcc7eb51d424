// The diary of one playthrough: when each thing came, and how long the player was kept waiting. All times are seconds
// of play.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct hxGameProgressData;

namespace autoplay {

class Pacing {
public:
    struct Wait {
        double seconds = 0;
        double endedAt = 0;
    };

    // Takes note of what has changed since the last look.
    void observe(double now, const hxGameProgressData& record, bool canBuy);
    void note(double now, const std::string& event) const;

    std::function<void(double, const std::string&)> onEvent;

    std::optional<double> tutorialEnd;
    std::optional<double> firstAffordable;
    std::optional<double> firstWin;
    std::optional<double> secondKind;
    Wait longestWithoutOffer;    // In the first half hour.
    Wait longestWithoutNovelty;  // Up to the first conquest.
    int bestRegion = 1;          // Of the running cycle.
    int defeats = 0;
    std::set<int> dungeonsWon;
    std::vector<double> conquests;  // How long each cycle took.

private:
    void observeRegion(double now, const hxGameProgressData& record);
    void observeUnlocks(double now, const hxGameProgressData& record);
    void noteNovelty(double now, const std::string& event);

    double m_cycleStart = 0;
    double m_lastOffer = 0;
    double m_lastNovelty = 0;
    int m_region = 1;
    int m_kinds = 1;
    int m_quests = 0;
};

}  // namespace autoplay
