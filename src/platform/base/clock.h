#pragma once

#include <atomic>

namespace platform {

/// The one source of time. Any thread may read it.
struct Clock {
    /// Milliseconds since 1970 by the device's calendar, which its user may set back or forth.
    static long long wallMs();
    /// Milliseconds from an arbitrary start; never runs backwards.
    static long long steadyMs();
    static void sleepMs(long long milliseconds);
    static void sleepUs(long long microseconds);
};

/// Replaces the clock for as long as it lives: time then passes only when told to, or by sleeping.
class ManualClock {
public:
    explicit ManualClock(long long wallMs);
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;
    ~ManualClock();

    void advanceMs(long long milliseconds);
    /// Time passes in whole milliseconds; the rest waits for the next sleep.
    void advanceUs(long long microseconds);
    /// Moves the calendar alone, as a user who changes the date would.
    void setWallMs(long long wallMs) { m_wallMs = wallMs; }

private:
    friend struct Clock;

    std::atomic<long long> m_wallMs;
    std::atomic<long long> m_steadyMs;
    std::atomic<long long> m_spareUs = 0;
};

}  // namespace platform
