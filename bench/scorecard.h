// Prints each measured figure beside its target, and counts those met and missed.
#pragma once

#include <string>

class Scorecard {
public:
    // A figure that could not be measured is NaN, and a miss.
    void atMost(const std::string& what, double figure, double limit, const char* unit);
    void atLeast(const std::string& what, double figure, double limit, const char* unit);
    // A figure without a target, which explains the next one.
    static void note(const std::string& what, double figure, const char* unit);
    void printTotal() const;

private:
    void add(const std::string& what, double figure, const char* bound, double limit, const char* unit, bool isMet);

    int m_met = 0;
    int m_missed = 0;
};
