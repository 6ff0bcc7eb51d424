/*
 * Reads time from the system's clocks, or from a ManualClock while one is registered in
 * g_manualClock. Sleeping follows the same switch: it either blocks the thread or moves the manual
 * time forward at once.
 */
#include "platform/base/clock.h"

#include <chrono>
#include <thread>

#include "platform/base/numeric.h"

namespace platform {
namespace {

constexpr long long kUsPerMs = 1000;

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
    sleepUs(saturatingMultiply(milliseconds, kUsPerMs));
}

void Clock::sleepUs(long long microseconds) {
    if (microseconds <= 0) return;
    if (ManualClock* manual = g_manualClock) {
        manual->advanceUs(microseconds);
    } else {
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
    }
}

// The steady time is read before the registration below, so it carries on from the clock in use
// until then.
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

void ManualClock::advanceUs(long long microseconds) {
    long long spare = m_spareUs.load();
    long long carried = 0;
    // With 700 spare, 600 more carry 1 ms and leave 300. If another thread changed m_spareUs
    // meanwhile, the failed exchange reloads spare, and the carry is worked out again.
    do {
        carried = (spare + microseconds) / kUsPerMs;
    } while (!m_spareUs.compare_exchange_weak(spare, (spare + microseconds) % kUsPerMs));
    advanceMs(carried);
}

}  // namespace platform
