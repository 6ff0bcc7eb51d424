/*
 * Does calendar arithmetic on dates, reads them from text and JSON, and turns UTC into the
 * device's local time. addSeconds splits a span into units, carries upward through addAndCarry and
 * then walks month by month with the lengths that getDayOfMonth gives. getSecondsGap works from
 * yday instead and needs no month lengths.
 */
#include "progress/date_data.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>

#include "engine/lib.h"
#include "engine/string_helper.h"
#include "json/json.h"
#include "platform/base/numeric.h"
#include "progress/wrapping.h"

namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kHoursPerDay = 24;
constexpr int kMaxDaysPerMonth = 31;
constexpr int kMonthsPerYear = 12;
constexpr int kSecondsPerYear = 365 * kSecondsPerDay;
constexpr int kTmBaseYear = 1900;

// Adds to a field that counts up to `limit`, and returns what spills into the next larger one.
int addAndCarry(int& field, int amount, int limit) {
    // Summed in 64 bits, since two ints can overflow one. With 50 in the field, 25 added and a
    // limit of 60, the sum 75 leaves 15 and carries 1. A negative sum carries nothing and stays
    // negative.
    const long long sum = static_cast<long long>(field) + amount;
    const long long carry = std::max(sum / limit, 0LL);
    field = static_cast<int>(sum - carry * limit);
    return static_cast<int>(carry);
}

}  // namespace

void hxDateData::addSeconds(int seconds) {
    // A date from a damaged file could take millions of months to settle, so it stays as it is.
    if (day < 1 || day > kMaxDaysPerMonth || hour >= kHoursPerDay || getDayOfMonth(year, month) < 0) return;

    // For example, 90061 seconds split into 1 day, 1 hour, 1 minute and 1 second.
    int days = seconds / kSecondsPerDay;
    int hours = seconds % kSecondsPerDay / kSecondsPerHour;
    int minutes = seconds % kSecondsPerHour / kSecondsPerMinute;

    sec += static_cast<float>(seconds % kSecondsPerMinute);
    // The fraction of a second survives the carry: 59.5 plus 1 makes 60.5, which adds a minute and
    // leaves 0.5.
    if (sec >= kSecondsPerMinute) {
        minutes += platform::truncateTo<int>(sec) / kSecondsPerMinute;
        sec = std::fmod(sec, static_cast<float>(kSecondsPerMinute));
    }
    hours += addAndCarry(minute, minutes, kMinutesPerHour);
    days += addAndCarry(hour, hours, kHoursPerDay);
    day += days;

    // The length is looked up again for each month passed. January 31 plus 30 days is day 61, then
    // February 30, then March 2 when February has 28 days.
    for (int length = getDayOfMonth(year, month); day > length; length = getDayOfMonth(year, month)) {
        day -= length;
        if (++month > kMonthsPerYear) {
            month = 1;
            year = wrappingAdd(year, 1);
        }
    }
}

// Across a new year the two terms balance: from yday 364 to yday 0 of the next year is 365 - 364,
// one day.
int hxDateData::getSecondsGap(const hxDateData& other) const {
    if (!isSet() || !other.isSet()) return -1;
    const auto gap = [&](int hxDateData::*field, long long unit) {
        return (static_cast<long long>(this->*field) - other.*field) * unit;
    };
    const auto wholeMinutes =
        static_cast<int>(gap(&hxDateData::year, kSecondsPerYear) + gap(&hxDateData::yday, kSecondsPerDay) +
                         gap(&hxDateData::hour, kSecondsPerHour) + gap(&hxDateData::minute, kSecondsPerMinute));
    return platform::truncateTo<int>(static_cast<float>(wholeMinutes) + (sec - other.sec));
}

json::Value hxDateData::makeJsonValue() const {
    return json::Object{{"year", year}, {"month", month},   {"yday", yday}, {"day", day},
                        {"hour", hour}, {"minute", minute}, {"sec", sec}};
}

// The fallback of -1 equals the value of an unset field, so a record without a year loads as a
// date that is not set.
void hxDateData::initFromJsonValue(const json::Value& value) {
    year = value["year"].asInt(-1);
    month = value["month"].asInt(-1);
    yday = value["yday"].asInt(-1);
    day = value["day"].asInt(-1);
    hour = value["hour"].asInt(-1);
    minute = value["minute"].asInt(-1);
    sec = static_cast<float>(value["sec"].asInt(-1));
}

hxDateData getCurrentDateByString(const std::string& text) {
    const std::vector<std::string> parts = hxLib::Tokenize(text, "-");
    std::size_t position = 0;
    const auto next = [&] { return position < parts.size() ? hxStringHelper::parseInt(parts[position++]) : -1; };

    hxDateData date;
    // This order is that of the text, where day comes before yday; the struct declares them the
    // other way round.
    for (int* field : {&date.year, &date.month, &date.day, &date.yday, &date.hour, &date.minute})
        *field = next();
    date.sec = static_cast<float>(next());
    return date;
}

bool isLeafYear(int year) {
    // So 2000 and 2024 are leap years, but 1900 is not.
    return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

int getDayOfMonth(int year, int month) {
    constexpr std::array<int, kMonthsPerYear> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    constexpr int kFebruary = 2;
    // Guards the table index below; addSeconds also relies on the -1 to turn down a bad month.
    if (month < 1 || month > kMonthsPerYear) return -1;
    return kDays[month - 1] + (month == kFebruary && isLeafYear(year) ? 1 : 0);
}

int getGMTOFF() {
    // The C library sets timezone in tzset, and counts it in seconds west of UTC, hence the minus
    // sign.
    tzset();
    return static_cast<int>(-timezone);
}

hxDateData getUTCDayToLocalDay(const hxDateData& utc) {
    std::tm fields{};
    fields.tm_year = utc.year - kTmBaseYear;
    fields.tm_mon = utc.month - 1;
    fields.tm_mday = utc.day;
    fields.tm_hour = utc.hour;
    fields.tm_min = utc.minute;
    fields.tm_sec = platform::truncateTo<int>(utc.sec);
    // With no daylight saving asked for, mktime takes the fields for the device's standard time, whose offset is
    // what getGMTOFF gives back; adding it reads them as UTC, in summer too.
    fields.tm_isdst = 0;
    // At UTC+9, 20:00 is first taken as local time, which is 11:00 UTC; adding 32400 seconds makes
    // it 20:00 UTC, and localtime_r then gives 05:00 of the next day.
    const std::time_t moment = mktime(&fields) + getGMTOFF();

    std::tm local{};
    // On failure the caller gets a date that is not set.
    if (!localtime_r(&moment, &local)) return {};
    return {.year = local.tm_year + kTmBaseYear,
            .month = local.tm_mon + 1,
            .yday = local.tm_yday,
            .day = local.tm_mday,
            .hour = local.tm_hour,
            .minute = local.tm_min,
            .sec = static_cast<float>(local.tm_sec)};
}
