#include "platform/app/frame_pacer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/clock.h"

namespace platform {
namespace {

constexpr long long kLongestFrameMs = 250;

}  // namespace

float FramePacer::waitForFrame(float intervalSeconds) {
    // Deadlines follow one another, so that oversleeping does not add up; a late frame is not made up for.
    const auto now = static_cast<double>(Clock::steadyMs());
    m_dueMs = std::max(m_dueMs + 1000.0 * intervalSeconds, now);
    Clock::sleepMs(std::llround(m_dueMs - now));

    const long long frameMs = Clock::steadyMs();
    return static_cast<float>(std::min(frameMs - std::exchange(m_lastFrameMs, frameMs), kLongestFrameMs)) / 1000;
}

void FramePacer::restart() {
    m_lastFrameMs = Clock::steadyMs();
    m_dueMs = static_cast<double>(m_lastFrameMs);
}

}  // namespace platform
