// A calendar date and time of day as the game server states it, and the calendar rules around it.
#pragma once

#include <string>

namespace json {
class Value;
}

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

struct hxDateData {
    int year = -1;   // negative while the date is not set
    int month = -1;  // 1 to 12
    int yday = -1;   // day of the year
    int day = -1;    // day of the month, from 1
    int hour = -1;
    int minute = -1;
    float sec = -1.0f;

    bool isSet() const { return year >= 0; }

    // Moves everything but yday forward.
    void addSeconds(int seconds);
    // Seconds from `other` to this date, by yday and a year of 365 days; -1 unless both are set.
    int getSecondsGap(const hxDateData& other) const;

    json::Value makeJsonValue() const;
    void initFromJsonValue(const json::Value& value);

    bool operator==(const hxDateData&) const = default;
};

// Reads "year-month-day-yday-hour-minute-second"; fields that the text lacks stay at -1.
hxDateData getCurrentDateByString(const std::string& text);

bool isLeafYear(int year);
// The number of days in the month, or -1 when there is no such month.
int getDayOfMonth(int year, int month);

// The device's offset from UTC in seconds, east positive, without daylight saving.
int getGMTOFF();
hxDateData getUTCDayToLocalDay(const hxDateData& utc);
