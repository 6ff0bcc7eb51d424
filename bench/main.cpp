/*
 * Runs the groups named on the command line, in the order given, or the whole table when none is
 * named, and lets them share one Scorecard. The names are all looked up before anything is
 * measured, so a wrong one ends the program at once with status 2. A missed target shows in the
 * printed total and not in the exit status.
 */
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string_view>
#include <vector>

#include "bench/benchmarks.h"
#include "bench/scorecard.h"
#include "platform/base/log.h"

namespace {

struct Group {
    std::string_view name;
    void (*measure)(Scorecard&);
};

constexpr Group kGroups[] = {{"program", measureProgram}, {"stepping", measureStepping}, {"battle", measureBattle},
                             {"drawing", measureDrawing}, {"hitches", measureHitches},   {"drift", measureDrift},
                             {"sound", measureSound}};

void logErrorsOnly(platform::LogPriority priority, std::string_view /*tag*/, std::string_view text) {
    if (priority == platform::LogPriority::Error) std::cerr << text << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<Group> chosen;
    for (int i = 1; i < argc; ++i) {
        const Group* group = std::ranges::find(kGroups, argv[i], &Group::name);
        if (group == std::end(kGroups)) {
            std::fprintf(stderr, "horde-bench: there is no group \"%s\"\n", argv[i]);
            return 2;
        }
        chosen.push_back(*group);
    }
    if (chosen.empty()) chosen.assign(std::begin(kGroups), std::end(kGroups));

    // Set before the first group starts a game. Errors go to stderr, apart from the figures on
    // stdout.
    platform::setLogSink(logErrorsOnly);
    Scorecard card;
    for (const Group& group : chosen)
        group.measure(card);
    card.printTotal();
    return 0;
}
