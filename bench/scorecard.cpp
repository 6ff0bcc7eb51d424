/*
 * Prints each figure as it arrives and counts the verdicts, with both kinds of limit going through
 * add().
 */
#include "bench/scorecard.h"

#include <cstdio>

// A comparison with NaN is false, so a failed measurement needs no check of its own.
void Scorecard::atMost(const std::string& what, double figure, double limit, const char* unit) {
    add(what, figure, "at most", limit, unit, figure <= limit);
}

void Scorecard::atLeast(const std::string& what, double figure, double limit, const char* unit) {
    add(what, figure, "at least", limit, unit, figure >= limit);
}

void Scorecard::note(const std::string& what, double figure, const char* unit) {
    // The blanks and the narrower name fill 61 columns, as the verdict and name do in add(), so
    // the figures line up.
    std::printf("         %-52s %9.2f %s\n", what.c_str(), figure, unit);
}

void Scorecard::printTotal() const {
    std::printf("%d met, %d missed\n", m_met, m_missed);
}

void Scorecard::add(const std::string& what, double figure, const char* bound, double limit, const char* unit,
                    bool isMet) {
    ++(isMet ? m_met : m_missed);
    std::printf("%-6s %-54s %9.2f %-6s (%s %.4g)\n", isMet ? "met" : "MISSED", what.c_str(), figure, unit, bound,
                limit);
    // Shows finished results, with any notes before them, even if a later group aborts.
    std::fflush(stdout);
}
