#include "core/time/MyTime.h"

#include "core/text/StringTools.h"

#include <algorithm>
#include <array>
#include <ctime>

namespace tarv {

namespace {

constexpr std::array DaysBeforeMonth = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

bool isLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

long long daysBeforeYear(int year)
{
    const long long years = std::max(year, 1) - 1;
    return years * 365 + years / 4 - years / 100 + years / 400;
}

int floorMod(long long value, int divisor)
{
    return static_cast<int>((value % divisor + divisor) % divisor);
}

} // namespace

MyTime::MyTime(int year, int month, int day, int hour, int minute, int second, int millisecond)
    : year(year), month(month), day(day), hour(hour), minute(minute), second(second), millisecond(millisecond)
{
    toUpWeek();
}

MyTime::MyTime(long long timestamp)
{
    setTime(timestamp);
}

void MyTime::setTime(long long timestamp)
{
    const std::time_t seconds = timestamp / 1000 - (timestamp % 1000 < 0 ? 1 : 0);
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    *this = MyTime(fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min,
                   fields.tm_sec, floorMod(timestamp, 1000));
}

void MyTime::setTime(std::string_view text)
{
    for (const std::string& piece : StringTools::split(text, " ")) {
        if (StringTools::isContain(piece, "-")) {
            const auto date = StringTools::splitToIntArray(piece, "-");
            if (date.size() < 3)
                return;
            year = date[0];
            month = date[1];
            day = date[2];
        } else if (StringTools::isContain(piece, ":")) {
            const auto time = StringTools::splitToIntArray(piece, ":");
            if (time.size() < 4)
                return;
            hour = time[0];
            minute = time[1];
            second = time[2];
            millisecond = time[3];
        }
    }
    toUpWeek();
}

std::string MyTime::toString() const
{
    return StringTools::format("%d-%d-%d %d:%d:%d:%d", year, month, day, hour, minute, second, millisecond);
}

long long MyTime::toTimestamp() const
{
    const long long secondOfDay = hour * 3600LL + minute * 60LL + second;
    return (getDayToOrigin() - getDayWith1970()) * MillisecondsPerDay + secondOfDay * 1000 + millisecond;
}

long long MyTime::getDayToOrigin() const
{
    const int leapDay = month > 2 && isLeapYear(year) ? 1 : 0;
    return daysBeforeYear(year) + DaysBeforeMonth[std::clamp(month, 1, 12) - 1] + leapDay + day - 1;
}

int MyTime::toUpWeek()
{
    // 1900 began on a Monday.
    weekday = floorMod(getDayToOrigin() - getDayWith1900(), 7) + 1;
    return weekday;
}

} // namespace tarv
