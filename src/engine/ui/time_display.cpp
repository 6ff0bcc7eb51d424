/*
 * Breaks durations into units by whole division, so fractions are dropped and not rounded. The
 * worded forms try the units from the largest down and put the count into the text that the string
 * sheet has for that unit. The clock forms share one helper and differ only in their pair of
 * units.
 */
#include "engine/ui/time_display.h"

#include <algorithm>
#include <limits>

#include "data/string_manager.h"
#include "engine/text_format.h"

namespace {

struct TimeUnit {
    int seconds;
    const char* textKey;
};

constexpr TimeUnit kDay{86'400, "msg_time_day"};
constexpr TimeUnit kHour{3'600, "msg_time_hour"};
constexpr TimeUnit kMinute{60, "msg_time_minute"};
constexpr TimeUnit kSecond{1, "msg_time_second"};

/// From this many days on, the hours are not worth their room.
constexpr int kDaysShownAlone = 10;

std::string inUnit(long long seconds, const TimeUnit& unit) {
    // The count is passed on as an int, and a long long duration can hold more days than fit, so
    // it stops at the largest int.
    const auto count = static_cast<int>(std::min<long long>(seconds / unit.seconds, std::numeric_limits<int>::max()));
    return formatText(getText(unit.textKey), count);
}

std::string inTwoUnits(long long seconds, const TimeUnit& large, const TimeUnit& small) {
    const long long rest = seconds % large.seconds;
    // 90,000 seconds leave 3,600 after the day and read as a day and an hour; 88,200 leave 1,800,
    // less than an hour, and read as the day alone.
    return rest < small.seconds ? inUnit(seconds, large) : inUnit(seconds, large) + ' ' + inUnit(rest, small);
}

std::string asClock(int seconds, const TimeUnit& large, char separator, const TimeUnit& small) {
    // The large unit does not wrap, and two digits are a minimum: as minutes and seconds, 3,725
    // gives 62 and 05, and 6,000 gives 100 and 00.
    return formatText("%02d%c%02d", seconds / large.seconds, separator, seconds % large.seconds / small.seconds);
}

}  // namespace

std::string getSmallTimeString(long long seconds) {
    if (seconds < 0) {
        return "0";
    }
    if (seconds >= kDaysShownAlone * kDay.seconds) {
        return inUnit(seconds, kDay);
    }
    if (seconds >= kDay.seconds) {
        return inTwoUnits(seconds, kDay, kHour);
    }
    if (seconds >= kHour.seconds) {
        return inTwoUnits(seconds, kHour, kMinute);
    }
    if (seconds >= kMinute.seconds) {
        return inTwoUnits(seconds, kMinute, kSecond);
    }
    return inUnit(seconds, kSecond);
}

std::string getSmallTimeStringForBuff(int seconds) {
    return seconds >= kMinute.seconds ? inUnit(seconds, kMinute) : inUnit(seconds % kMinute.seconds, kSecond);
}

std::string getTimeStringForGift(int seconds) {
    if (seconds < 0) {
        return "0";
    }
    // The order matters, since the first unit that fits is used. Seconds stay outside the loop so
    // that 0, which no unit fits, still gets a text.
    for (const TimeUnit& unit : {kDay, kHour, kMinute}) {
        if (seconds >= unit.seconds) {
            return inUnit(seconds, unit);
        }
    }
    return inUnit(seconds, kSecond);
}

std::string getTimeStringMS(int seconds, char separator) {
    return asClock(seconds, kMinute, separator, kSecond);
}

std::string getTimeStringHM(int seconds, char separator) {
    return asClock(seconds, kHour, separator, kMinute);
}
