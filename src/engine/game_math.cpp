/*
 * Answers small questions of chance, calendar and plane geometry without keeping state of its own.
 * The weighted draw does advance the random stream in hxLib, so it affects later draws there.
 */
#include "engine/game_math.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "engine/lib.h"
#include "platform/base/numeric.h"

namespace {

// Must stay ascending, because isPrimeDay searches it by halving.
constexpr int kPrimeDays[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31};
// The draw is in whole numbers, so weights count to three decimals.
constexpr float kTicketsPerWeight = 1000.0f;

}  // namespace

bool isPrimeDay(int day) {
    return std::ranges::binary_search(kPrimeDays, day);
}

std::optional<int> drawByWeight(std::span<const float> weights) {
    if (weights.empty()) return std::nullopt;

    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    // Weights {1, 3} give tickets 0 to 3999: below 1000 picks index 0, the rest index 1. A total
    // of 0 gives ticket 0, which no weight exceeds, hence nullopt.
    const auto ticket =
        static_cast<float>(hxLib::nextRandom(0, platform::truncateTo<int>(total * kTicketsPerWeight - 1.0f)));

    float tickets = 0.0f;
    for (size_t i = 0; i < weights.size(); ++i) {
        tickets += weights[i] * kTicketsPerWeight;
        if (tickets > ticket) return static_cast<int>(i);
    }
    return std::nullopt;
}

int getRandomTypeInList(const std::vector<float>& weights) {
    return drawByWeight(weights).value_or(0);
}

float getAngleRad(const CVector2<float>& from, const CVector2<float>& to) {
    constexpr float kPi = std::numbers::pi_v<float>;
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length == 0.0f) {
        return 0.0f;
    }
    // Measured from straight down, 0 to pi, and mirrored when dx is negative. The result lies
    // above -3pi/2 and up to pi/2: right gives 0, up -pi/2, left -pi.
    const float fromDown = std::acos(-dy / length);
    return kPi / 2.0f - (dx < 0.0f ? 2.0f * kPi - fromDown : fromDown);
}

bool lineOverlapPoint(const CVector2<float>& a, const CVector2<float>& b, const CVector2<float>& c,
                      const CVector2<float>& d, CVector2<float>& point) {
    // Zero for parallel segments, even overlapping ones. For (0,0)-(3,3) and (0,3)-(3,0) it is
    // -18, both fractions are 0.5, and the crossing 1.5 is cut to 1.
    const double denominator = (d.y - c.y) * (b.x - a.x) - (d.x - c.x) * (b.y - a.y);
    if (denominator == 0.0) {
        return false;
    }
    const double alongFirst = ((d.x - c.x) * (a.y - c.y) - (d.y - c.y) * (a.x - c.x)) / denominator;
    const double alongSecond = ((b.x - a.x) * (a.y - c.y) - (b.y - a.y) * (a.x - c.x)) / denominator;
    if (alongFirst < 0.0 || alongFirst > 1.0 || alongSecond < 0.0 || alongSecond > 1.0) {
        return false;
    }
    point.x = static_cast<float>(std::trunc(a.x + alongFirst * (b.x - a.x)));
    point.y = static_cast<float>(std::trunc(a.y + alongFirst * (b.y - a.y)));
    return true;
}
