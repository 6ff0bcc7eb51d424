/*
 * Formats amounts and moves a shown figure toward its real value by a step picked from the gap
 * between them, so the count slows as it closes in. The tick that paces these steps is one
 * variable for the whole program, and every call to isUpdateShowNumber() adds to it.
 */
#include "engine/ui/number_display.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr size_t kDigitsPerGroup = 3;
constexpr float kTickSeconds = 0.05f;
constexpr float kPriceDigitWidth = 17.0f;
constexpr std::uint64_t kMillion = 1'000'000;
constexpr std::uint64_t kCountingSteps[] = {100'000, 10'000, 5'000, 1'000, 100, 50, 10};

float g_displayTick = 0.0f;

std::uint64_t countingStep(std::uint64_t gap) {
    // The table runs from large to small, and the first step below the gap wins: 7,000 gives
    // 5,000, while exactly 10 gives 1. No step exceeds its gap, hence no overshoot.
    for (const std::uint64_t step : kCountingSteps) {
        if (gap > step) {
            return step;
        }
    }
    return gap > 0 ? 1 : 0;
}

std::uint64_t countingStepWithMillions(std::uint64_t gap) {
    // A gap of 3,450,000 closes by 3,000,000 at once, and the other 450,000 then goes by the
    // table.
    return gap > kMillion ? gap - gap % kMillion : countingStep(gap);
}

/// Works in unsigned numbers, since the gap between two amounts may not fit a signed one.
long long stepToward(long long shown, long long target, std::uint64_t (*stepFor)(std::uint64_t)) {
    const auto from = static_cast<std::uint64_t>(shown);
    const auto to = static_cast<std::uint64_t>(target);
    return static_cast<long long>(target > shown ? from + stepFor(to - from) : from - stepFor(from - to));
}

}  // namespace

std::string number_fmt(const long long& value, char separator) {
    std::string text = std::to_string(value);
    if (value >= 0) {
        // Working from the right keeps the positions still to come valid: 1234567 is split at 4,
        // then at 1.
        for (size_t groupEnd = text.size(); groupEnd > kDigitsPerGroup; groupEnd -= kDigitsPerGroup) {
            text.insert(groupEnd - kDigitsPerGroup, 1, separator);
        }
    }
    return text;
}

void updateShowNumber(long long& shown, const long long& target) {
    shown = stepToward(shown, target, countingStepWithMillions);
}

void updateShowNumber(int& shown, int target) {
    // The result lies between two ints, so the cast loses nothing.
    shown = static_cast<int>(stepToward(shown, target, countingStep));
}

bool isUpdateShowNumber(float dt) {
    g_displayTick += dt;
    if (g_displayTick < kTickSeconds) {
        return false;
    }
    // Time left over counts toward the next step.
    g_displayTick -= kTickSeconds;
    return true;
}

void initUpdateShowNumberTick() {
    g_displayTick = 0.0f;
}

float getLabelScale(const std::string& text, float characterWidth, int maxWidth) {
    const float room = static_cast<float>(maxWidth) / characterWidth;
    const auto length = static_cast<float>(text.size());
    // A width of 100 at 17 per character has room for 5.88: five characters keep scale 1, six get
    // 0.98. Empty text never reaches the division.
    return std::trunc(room) < length ? room / length : 1.0f;
}

float getPriceLabelScale(const std::string& text, int maxWidth) {
    return getLabelScale(text, kPriceDigitWidth, maxWidth);
}
