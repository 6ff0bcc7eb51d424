#include "platform/base/clock.h"

#include <chrono>
#include <thread>

namespace platform {
namespace {

std::atomic<ManualClock*> g_manualClock = nullptr;

template <class SystemClock>
long long millisecondsOf() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(SystemClock::now().time_since_epoch()).count();
}

}  // namespace

long long Clock::wallMs() {
    const ManualClock* manual = g_manualClock;
    return manual ? manual->m_wallMs.load() : millisecondsOf<std::chrono::system_clock>();
}

long long Clock::steadyMs() {
    const ManualClock* manual = g_manualClock;
    return manual ? manual->m_steadyMs.load() : millisecondsOf<std::chrono::steady_clock>();
}

void Clock::sleepMs(long long milliseconds) {
    if (milliseconds <= 0) return;
    if (ManualClock* manual = g_manualClock) {
        manual->advanceMs(milliseconds);
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
}

ManualClock::ManualClock(long long wallMs) : m_wallMs(wallMs), m_steadyMs(Clock::steadyMs()) {
    g_manualClock = this;
}

ManualClock::~ManualClock() {
    g_manualClock = nullptr;
}

void ManualClock::advanceMs(long long milliseconds) {
    m_wallMs += milliseconds;
    m_steadyMs += milliseconds;
}

}  // namespace platform
